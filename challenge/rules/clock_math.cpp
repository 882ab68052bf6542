// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/clock_math.h"

#include "rounding/round_half_even.h"

#include <cmath>
#include <limits>

namespace zorvick {

std::int32_t MillisecondsBetween(double from, double to)
{
    const double difference = std::trunc(to - from);
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(difference))
        return 0;
    if (difference <= kMin)
        return std::numeric_limits<std::int32_t>::min();
    if (difference >= kMax)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(difference);
}

std::int64_t WholeSeconds(std::int32_t milliseconds)
{
    const std::int64_t ms = milliseconds;
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::int32_t Hundredths(std::int32_t milliseconds)
{
    // A tenth of a whole number of milliseconds below 1000 is exact at every half.
    const std::int32_t rest = milliseconds % 1000;
    return static_cast<std::int32_t>(RoundHalfToEven(rest / 10.0));
}

} // namespace zorvick
