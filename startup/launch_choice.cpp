// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/launch_choice.h"

#include "fengbianlv/saved_file/numeric_text.h"

namespace zorvick {

LaunchChoice ChooseLaunch(std::string_view widthText, std::string_view heightText, bool savedFileWritten)
{
    const double width = NumericValueOfText(widthText);
    const double height = NumericValueOfText(heightText);
    LaunchChoice choice;
    if (!(width > 0))
        return choice; // no aspect to speak of: 4:3, no switch

    choice.layout = PairForScreen(width, height);
    choice.requestedWidth = static_cast<float>(DesignModeWidth(choice.layout));
    choice.requestedHeight = static_cast<float>(kDesignModeHeight);
    choice.switchDisplay = savedFileWritten && height > 0;
    return choice;
}

} // namespace zorvick
