// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "layouts/pair/layout_pair.h"

#include <string_view>

namespace zorvick {

// What the launcher does with the measured screen.
struct LaunchChoice {
    bool switchDisplay = false; // call SetDisplayMode(requestedWidth, requestedHeight)
    float requestedWidth = 0;
    float requestedHeight = 0;
    LayoutPair layout = LayoutPair::FourThree;
};

// The launcher's branch rule, from the measured size as GetScreenSize gave it
// (ScreenWidthText, ScreenHeightText) and whether the saved display-mode file
// was written:
//  - aspect = height / width (double precision); 0.75 > aspect (wider than
//    4:3, strictly) asks for 1366 x 768 and the wide layout, anything else
//    (exactly 4:3, 5:4, portrait) for 1024 x 768 and the 4:3 layout. The mode
//    is asked for even when the screen already has it.
//  - a width of 0 (or below): no switch, the 4:3 layout;
//  - a height of 0 (or below): no switch, the layout as the aspect says;
//  - the file not written: no switch (the mode to restore must be on record
//    before the display changes), the layout as the aspect says.
LaunchChoice ChooseLaunch(std::string_view widthText, std::string_view heightText, bool savedFileWritten);

} // namespace zorvick
