// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>

// Arithmetic of the challenge clocks. Times are millisecond stamps of the
// local time of day (0 at local midnight), held as doubles.
namespace zorvick {

inline constexpr double kMillisecondsPerDay = 24.0 * 3600.0 * 1000.0;
// The attempt ends when this many whole seconds pass between two keys.
inline constexpr std::int64_t kKeyGapLimitSeconds = 2;

// Whether a key gap of `wholeSeconds` ends the attempt (the 2-second rule).
constexpr bool KeyGapEndsAttempt(std::int64_t wholeSeconds)
{
    return wholeSeconds >= kKeyGapLimitSeconds;
}

// Whole milliseconds from `from` to `to`, as a 32-bit value. Stamps lie within
// one day, so real differences always fit; anything else saturates.
std::int32_t MillisecondsBetween(double from, double to);

// Whole seconds of an interval, rounded down (-500 ms gives -1).
std::int64_t WholeSeconds(std::int32_t milliseconds);

// Hundredths of an interval: the milliseconds past the whole second (with the
// sign of the interval) divided by 10, halves to the even neighbour
// (5 -> 0, 15 -> 2, 25 -> 2, 994 -> 99, 995 -> 100).
std::int32_t Hundredths(std::int32_t milliseconds);

} // namespace zorvick
