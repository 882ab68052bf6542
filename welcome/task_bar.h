// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

class QWidget;

namespace zorvick {

// Asks the window manager to leave `window` off the task bar. On X11 this sets the
// window's _NET_WM_STATE_SKIP_TASKBAR state: call it while the window is not yet
// mapped (from its non-spontaneous show event), because the window manager drops
// _NET_WM_STATE whenever a window is withdrawn. Does nothing on other platforms.
void KeepOffTaskBar(QWidget* window);

} // namespace zorvick
