// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "rounding/round_half_even.h"

#include <cmath>

namespace zorvick {

double RoundHalfToEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // floor, the difference and the step up are exact for every double, so the
    // rounding mode changes none of them.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction == 0.5)
        return std::fmod(below, 2.0) == 0.0 ? below : below + 1;
    return below;
}

} // namespace zorvick
