// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"

#include <memory>

namespace zorvick {

// The back-end for the display the program runs on:
//  - Windows: the Win32 display;
//  - an X server ($DISPLAY set; XWayland included): X RandR;
//  - Wayland without X ($WAYLAND_DISPLAY set, $DISPLAY unset): a display that
//    keeps its mode and says nothing;
//  - no usable X server: the same, after one line on stderr.
// `knownSize` is the screen size in device pixels that the caller knows from
// elsewhere (the toolkit, say); only the mode-keeping display reports it.
std::unique_ptr<DisplayBackend> CreateDisplayBackend(ScreenSize knownSize = {});

} // namespace zorvick
