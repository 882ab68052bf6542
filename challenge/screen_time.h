// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "challenge/local_clock.h"
#include "challenge/waiting_input.h"

#include <functional>

namespace zorvick {

// Where the challenge screen's time comes from, in one place so that tests decide all
// of it: the stamp of "now" that Start, every key and every tick of Timer1 take, and the
// intake that lets input already waiting be judged before a tick that would end the
// attempt on the 2-second rule.
struct ScreenTime {
    // The millisecond stamp of the local time of day.
    StampClock stamp = LocalTimeStamp;
    // Hands every input event that the display already sent to its receiver, and
    // returns; waits for nothing typed later and runs no timer.
    std::function<void()> takeWaitingInput = TakeWaitingInput;
};

} // namespace zorvick
