// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

namespace zorvick {

// Sets up the toolkit's environment before the application object exists.
//
// The screens are drawn in screen pixels for 96 dpi, and the program sizes them itself
// (it switches the display mode, or fits the design to the screen). The toolkit's own
// high-DPI scaling must never enlarge them on top of that, whatever the desktop's scaling
// (Xft.dpi, the QT_*SCALE* variables): one design pixel is one device pixel, and design
// fonts given in points come out at 96 dpi.
//
// On X11, window pictures go to the server over the connection, not in shared memory,
// which would make every repaint of the clocks wait for the server.
//
// It also picks the platform: X11 (XWayland included) when DISPLAY is set, else
// Wayland when WAYLAND_DISPLAY is; an explicit QT_QPA_PLATFORM is kept. On Windows the
// platform is always Windows' own.
void PrepareToolkitEnvironment();

} // namespace zorvick
