// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>
#include <optional>

namespace zorvick {

// Converts a pixel count to a signed 32-bit whole number the way the display
// procedures need it: rounded to the nearest whole number, halves to the even
// neighbour (1366.5 -> 1366, 1367.5 -> 1368), whatever rounding mode the
// floating-point unit is in. Nothing when the number is not finite or does not
// fit in 32 signed bits.
std::optional<std::int32_t> WholePixels(double value);

} // namespace zorvick
