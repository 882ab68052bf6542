// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

namespace zorvick {

// The keyboard's NumLock, as far as the session lets a program see and set it. One
// implementation per platform: numlock_x11.cpp (an XKB lock of the NumLock modifier),
// numlock_win32.cpp (a NumLock key press); where neither works (Wayland) nothing is known
// and nothing changes.
namespace numlock {

enum class State { On, Off, Unknown };

State Read();
// Sets NumLock on or off; returns whether the keyboard now has that state.
bool Set(bool on);

} // namespace numlock

// Keeps the keypad typing digits while the program runs: turns NumLock on when it is off
// at start, and turns it off again when the holder goes away (Exit and every other ending
// the program sees), unless the pupil switched it back meanwhile.
class NumLockHold {
public:
    NumLockHold();
    ~NumLockHold();
    NumLockHold(const NumLockHold&) = delete;
    NumLockHold& operator=(const NumLockHold&) = delete;

    bool TurnedOn() const { return turnedOn_; }

private:
    bool turnedOn_ = false;
};

} // namespace zorvick
