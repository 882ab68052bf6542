// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The Windows look that the designs take for granted and Qt's styles do not give.
#pragma once

class QWidget;

namespace zorvick {

// Gives a built form's text boxes the sunken single border (sunken_edit_style.h), and marks
// the focused button from the moment it has the focus: Qt draws a button's focus mark only
// after the keyboard has moved the focus in that window, while Windows marks the focused
// button of these forms from the start (Enter and Space act on it). Controls that draw no
// focus mark, as a label holding the focus, stay unmarked. Call once after setupUi().
void ApplyDesignLook(QWidget* form);

} // namespace zorvick
