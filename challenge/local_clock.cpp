// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/local_clock.h"

#include <QDateTime>
#include <QTime>

#include <chrono>
#include <utility>

namespace zorvick {

// Stamps a moment as milliseconds since local midnight, keeping the last converted second in an
// instance per thread so that the zone is asked again only when the second changes.
LocalTimeOfDay::LocalTimeOfDay(std::function<int(std::int64_t)> localSecondOfDay)
    : localSecondOfDay_(std::move(localSecondOfDay))
{
}

double LocalTimeOfDay::StampAt(std::int64_t epochMs)
{
    // Whole seconds rounded down, also before the epoch, so the milliseconds are 0..999.
    std::int64_t second = epochMs / 1000;
    // -1 ms divides to second 0 with remainder -1, so it becomes second -1 and 999 ms.
    if (epochMs % 1000 < 0)
        --second;
    // second_ starts at 0, itself a valid second, so known_ must force the first conversion.
    if (!known_ || second != second_) {
        second_ = second;
        secondOfDay_ = localSecondOfDay_(second);
        known_ = true;
    }
    return static_cast<double>(secondOfDay_) * 1000.0 + static_cast<double>(epochMs - second * 1000);
}

int SystemLocalSecondOfDay(std::int64_t epochSecond)
{
    return QDateTime::fromSecsSinceEpoch(epochSecond).time().msecsSinceStartOfDay() / 1000;
}

double LocalTimeStamp()
{
    thread_local LocalTimeOfDay timeOfDay(SystemLocalSecondOfDay);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return timeOfDay.StampAt(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace zorvick
