// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

class QStyle;

namespace zorvick {

// A fresh instance of the application's style, for a proxy style to own as its base
// (a proxy deletes its base style). Null when there is no application style yet.
QStyle* ApplicationStyleCopy();

} // namespace zorvick
