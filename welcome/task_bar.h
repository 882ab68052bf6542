// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

class QWidget;

namespace zorvick {

// Asks the window manager to leave `window` off the task bar. On X11 this sets the
// window's _NET_WM_STATE_SKIP_TASKBAR state: call it while the window is not yet
// mapped (from its non-spontaneous show event), because the window manager drops
// _NET_WM_STATE whenever a window is withdrawn. On Windows it removes the window's
// task-bar button (the window stays in Alt+Tab). One file per platform: task_bar_x11.cpp,
// task_bar_win32.cpp, task_bar_none.cpp (Wayland sessions without X, others).
void KeepOffTaskBar(QWidget* window);

} // namespace zorvick
