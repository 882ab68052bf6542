// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The 4:3 layouts are the wide designs moved left: the .ui files hold the wide layout
// only, and a screen built for the 4:3 pair moves every control by the amount below.
#pragma once

#include "layouts/pair/layout_pair.h"

class QWidget;

namespace zorvick {

// Pixels by which every control of B0 stands left of its place in A0 (the line included).
inline constexpr int kWelcomeShiftB = 160;
// Pixels by which every control of B1 stands left of its place in A1.
inline constexpr int kChallengeShiftB = 144;

constexpr int WelcomeShift(LayoutPair pair)
{
    return pair == LayoutPair::FourThree ? kWelcomeShiftB : 0;
}

constexpr int ChallengeShift(LayoutPair pair)
{
    return pair == LayoutPair::FourThree ? kChallengeShiftB : 0;
}

// Moves every control of a built form (each direct child widget) dx pixels to the left,
// keeping its y, width and height. Call once, right after setupUi().
void ShiftControlsLeft(QWidget* form, int dx);

} // namespace zorvick
