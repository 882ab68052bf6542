// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QString>
#include <QStringList>

namespace zorvick {

// What the machine lacks of the faces the designs need, one plain sentence each, naming
// the Debian package that brings it: a face with the Chinese characters for "宋体" and
// "黑体" (without one every Chinese text is drawn as boxes), and a heavy face for
// "Arial Black". Empty when everything is there. Call after the application object exists
// and the font substitutions are registered.
QStringList MissingDesignFaces();

// Writes one line on standard error for each missing face; the program goes on with the
// faces it has.
void ReportMissingDesignFaces();

} // namespace zorvick
