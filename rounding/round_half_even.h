// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

namespace zorvick {

// Rounds to the nearest whole number, a half to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2), whatever rounding mode the
// floating-point unit is in: std::nearbyint follows that mode, and a library
// may have changed it. Infinities and NaN come back as they are.
double RoundHalfToEven(double value);

} // namespace zorvick
