// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "restore_guard.h"

#include <cstdio>

namespace zorvick {

RestoreGuard::RestoreGuard(DisplayModeSwitcher& display, int measuredWidth, int measuredHeight)
    : display_(display), measuredWidth_(measuredWidth), measuredHeight_(measuredHeight)
{
}

RestoreGuard::~RestoreGuard()
{
    RestoreNow();
}

bool RestoreGuard::StartWatchdog(const std::string& program)
{
    return LaunchWatchdog(program) && AwaitWatchdog();
}

// True means only that the launch succeeded; AwaitWatchdog must still follow before the watchdog
// counts as ready.
bool RestoreGuard::LaunchWatchdog(const std::string& program)
{
    if (!MeasuredModeUsable() || restored_)
        return false;
    return watchdog_.Launch(program, measuredWidth_, measuredHeight_);
}

bool RestoreGuard::AwaitWatchdog()
{
    if (restored_) {
        // Paid while it started: nothing is left for it to guard.
        if (watchdog_.AwaitReady())
            watchdog_.Release();
        return false;
    }
    return watchdog_.AwaitReady();
}

// Once a call has succeeded, restored_ makes later ones return true without touching the display.
// An unusable measured mode skips the change but still counts as restored, which releases the
// watchdog.
bool RestoreGuard::RestoreNow()
{
    if (restored_)
        return true;
    if (MeasuredModeUsable()
        && !display_.SetDisplayMode(static_cast<float>(measuredWidth_), static_cast<float>(measuredHeight_))) {
        // restored_ stays false and the watchdog is not released, so a later call, at the latest
        // the destructor's, tries again.
        return false;
    }
    MarkRestored();
    return true;
}

void RestoreGuard::MarkRestored()
{
    restored_ = true;
    watchdog_.Release();
}

bool RestoreGuard::ReplaceLostWatchdog()
{
    if (restored_ || !watchdog_.Lost())
        return false;
    // Read before Replace, because afterwards Pid() gives the new watchdog's number and the
    // message needs both.
    const int lost = watchdog_.Pid();
    if (!watchdog_.Replace())
        return false; // Start said why
    std::fprintf(stderr, "zorvick: the display watchdog %d was killed; watchdog %d took its place\n", lost,
                 watchdog_.Pid());
    return true;
}

} // namespace zorvick
