// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>
#include <functional>

namespace zorvick {

// Gives the millisecond stamp of "now": the local time of day in milliseconds
// since midnight. Injected into the challenge screen so that tests set time.
using StampClock = std::function<double()>;

// The real clock: the local time of day, in whole milliseconds since local
// midnight (0 up to 24 * 3600000, starting again at midnight).
double LocalTimeStamp();

// The local time of day of a moment given in milliseconds since the epoch. A time zone
// moves the time of day by whole seconds only, so the conversion, which asks the system
// for the zone (on Linux a look at the zone file each time), runs once per second; the
// clocks ask about 150 times a second.
class LocalTimeOfDay {
public:
    // `localSecondOfDay` gives the local time of day, in seconds, of a second since the epoch.
    explicit LocalTimeOfDay(std::function<int(std::int64_t epochSecond)> localSecondOfDay);

    // Milliseconds since local midnight at `epochMs`.
    double StampAt(std::int64_t epochMs);

private:
    std::function<int(std::int64_t)> localSecondOfDay_;
    bool known_ = false;
    std::int64_t second_ = 0;
    int secondOfDay_ = 0;
};

// The system's conversion: the zone as it is set at the time of the call.
int SystemLocalSecondOfDay(std::int64_t epochSecond);

} // namespace zorvick
