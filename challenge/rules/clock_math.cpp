// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "clock_math.h"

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
    const std::int32_t rest = milliseconds % 1000;
    const std::int32_t sign = rest < 0 ? -1 : 1;
    std::int32_t quotient = rest / 10;
    const std::int32_t tenth = (rest % 10) * sign;
    if (tenth > 5 || (tenth == 5 && quotient % 2 != 0))
        quotient += sign;
    return quotient;
}

} // namespace zorvick
