// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/whole_pixels.h"

#include "rounding/round_half_even.h"

#include <cmath>
#include <limits>

namespace zorvick {

// Turns a pixel count into a 32-bit integer, testing the range after rounding: 2147483647.4 passes
// as 2147483647, while 2147483647.5 becomes 2147483648 and yields nothing.
std::optional<std::int32_t> WholePixels(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = RoundHalfToEven(value);
    // Both limits are exact as doubles, so the comparison loses nothing.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (rounded < lowest || rounded > highest)
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

} // namespace zorvick
