// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QtGlobal>

#include <functional>

namespace zorvick {

// How Timer1 notices that a tick came late (the program was stalled: stopped, or the
// machine swamped), and how it then takes in the input that waited behind it. Injected into
// the challenge screen so that tests decide both.
struct TickTiming {
    // A steady clock in milliseconds: unlike the time of day it never jumps.
    std::function<qint64()> steadyMs;
    // Hands every input event that the display already sent to its receiver, and returns;
    // waits for nothing and runs no timer.
    std::function<void()> takeWaitingInput;

    // The monotonic clock, and the display's input (waiting_input.h).
    static TickTiming Real();
};

} // namespace zorvick
