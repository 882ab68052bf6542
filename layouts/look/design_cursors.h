// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The two hand pointers of the welcome screen. In the .ui files a control that wants one
// carries the dynamic property designCursor = "pointing-hand" (the rule texts) or
// "link-hand" (the two web addresses); ApplyDesignCursors() sets them after setupUi().
#pragma once

#include <QCursor>

class QWidget;

namespace zorvick {

// White hand, index finger up; hot spot at the fingertip (12, 1).
QCursor PointingHandCursor();
// White hand with a blue cuff; hot spot at the fingertip (12, 1).
QCursor LinkHandCursor();

// Gives every control of a built form the pointer named by its designCursor property.
void ApplyDesignCursors(QWidget* form);

} // namespace zorvick
