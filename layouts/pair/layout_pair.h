// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The two layout pairs of the game: the wide pair (welcome A0, challenge A1) for the
// 1366 x 768 display mode and the 4:3 pair (B0, B1) for 1024 x 768. The launcher picks one
// at start and it holds for the whole run.
#pragma once

namespace zorvick {

enum class LayoutPair { Wide, FourThree };

// The display mode each pair is drawn for: the launcher asks the display for it, and a
// screen that does not show it gets the design fitted to the size it has.
constexpr int DesignModeWidth(LayoutPair pair)
{
    return pair == LayoutPair::Wide ? 1366 : 1024;
}
inline constexpr int kDesignModeHeight = 768;

// The pair a screen of width x height pixels is given: the wide pair when the screen is
// wider than 4:3 (0.75 > height / width, strictly, in double precision), otherwise the
// 4:3 pair (exactly 4:3, 5:4, portrait). A width of 0 or below has no aspect: 4:3.
constexpr LayoutPair PairForScreen(double width, double height)
{
    if (!(width > 0))
        return LayoutPair::FourThree;
    return 3.0 / 4.0 > height / width ? LayoutPair::Wide : LayoutPair::FourThree;
}

} // namespace zorvick
