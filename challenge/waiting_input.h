// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

namespace zorvick {

// Hands every input event that the display sent before this call to its receiver, and
// returns; runs no timer (a tick that comes anyway finds the window busy).
//
// On X11 the toolkit reads the server's events on a thread of its own, so what the server
// sent may not have reached the toolkit yet: a marker event is sent to the program through
// the server, and events are handled until it comes back, after everything sent before it.
// On Windows events are handled until no keyboard message waits in the thread's queue.
// Elsewhere (Wayland) what waits is handled once.
void TakeWaitingInput();

} // namespace zorvick
