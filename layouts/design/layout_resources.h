// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The pictures of the layouts (emblem, window icons, hand pointers) are compiled into the
// program from pictures.qrc under ":/pictures/". Every program that links the layouts
// library gets them registered at start-up; calling this as well is harmless.
#pragma once

namespace zorvick {

void InitLayoutResources();

} // namespace zorvick
