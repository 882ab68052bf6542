// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/numlock.h"

#include "program_log/program_log.h"

namespace zorvick {

NumLockHold::NumLockHold()
{
    // Unknown also returns here, so a NumLock that cannot be read is neither changed nor reported.
    if (numlock::Read() != numlock::State::Off)
        return;
    turnedOn_ = numlock::Set(true);
    if (!turnedOn_)
        ReportLine("zorvick: NumLock is off and could not be turned on; the keypad types no digits\n");
}

NumLockHold::~NumLockHold()
{
    // If NumLock was already on at start, turnedOn_ stayed false and it is left on.
    if (turnedOn_ && numlock::Read() == numlock::State::On)
        numlock::Set(false);
}

} // namespace zorvick
