// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <functional>

namespace zorvick {

// Gives the millisecond stamp of "now": the local time of day in milliseconds
// since midnight. Injected into the challenge screen so that tests set time.
using StampClock = std::function<double()>;

// The real clock: the local time of day, in whole milliseconds since local
// midnight (0 up to 24 * 3600000, starting again at midnight).
double LocalTimeStamp();

} // namespace zorvick
