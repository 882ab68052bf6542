// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Windows keyboard habits for the buttons of a form: the focused button is clicked by
// Enter or keypad Enter at the moment the key goes down (held keys repeat no click), and
// by Space as Qt already does. Qt's own buttons react to Enter only in dialogs.
#pragma once

class QWidget;

namespace zorvick {

// Installs one shared key filter on every QPushButton of the form. Calling it again
// (for buttons added later) adds no second filter to a button.
void PressOnEnter(QWidget* form);

} // namespace zorvick
