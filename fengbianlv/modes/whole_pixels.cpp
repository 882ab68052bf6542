// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "whole_pixels.h"

#include <cmath>
#include <limits>

namespace zorvick {

std::optional<std::int32_t> WholePixels(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Not nearbyint: that follows the floating-point unit's rounding mode, and the
    // result must not depend on what a library may have set it to.
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1;
    } else if (fraction == 0.5) {
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (rounded < lowest || rounded > highest)
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

} // namespace zorvick
