// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// NumLock on Windows: its toggle state from GetKeyState, changed by one press and release
// of the NumLock key sent through SendInput (Windows has no call that sets it directly).
#include "startup/numlock.h"

#include <windows.h>

namespace zorvick::numlock {

namespace {

bool IsOn()
{
    return (GetKeyState(VK_NUMLOCK) & 1) != 0;
}

} // namespace

State Read()
{
    return IsOn() ? State::On : State::Off;
}

bool Set(bool on)
{
    if (IsOn() == on)
        return true;
    INPUT presses[2] = {};
    for (INPUT& press : presses) {
        press.type = INPUT_KEYBOARD;
        press.ki.wVk = VK_NUMLOCK;
        press.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    }
    presses[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    // The toggle state that GetKeyState reports follows once this thread has taken the
    // key's messages; the press itself has been queued when SendInput says so.
    return SendInput(2, presses, sizeof(INPUT)) == 2;
}

} // namespace zorvick::numlock
