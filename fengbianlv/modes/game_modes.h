// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/screen_size.h"
#include "layouts/pair/layout_pair.h"

namespace zorvick {

// The display mode each layout pair is drawn for, as a screen size.
constexpr ScreenSize GameModeOf(LayoutPair layout)
{
    return {DesignModeWidth(layout), kDesignModeHeight};
}

// Whether `size` is one of the two modes the game switches the display to.
constexpr bool IsGameMode(ScreenSize size)
{
    return size == GameModeOf(LayoutPair::Wide) || size == GameModeOf(LayoutPair::FourThree);
}

} // namespace zorvick
