// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QtGlobal>

namespace zorvick {

// Called by a second copy, which the pupil has just started: brings the running copy's
// topmost window to the front and gives it the keyboard, so that a second start finds
// the game even when its window opened behind others. `runningCopyId` is the running
// copy's process id where the single-copy lock tells it, else 0 (then the copy is found
// as the process of this same program file). Changes nothing else; when no window is
// found or the display cannot be asked, one line on stderr says so.
//  - X11: _NET_ACTIVE_WINDOW for the topmost window with that _NET_WM_PID, sent as a
//    pager would, which the window manager obeys;
//  - Windows: the foreground given to that process's topmost visible window, which the
//    system allows a process the user has just started.
void BringRunningCopyForward(qint64 runningCopyId);

} // namespace zorvick
