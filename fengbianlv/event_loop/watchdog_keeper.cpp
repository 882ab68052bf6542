// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/watchdog_keeper.h"

#include "fengbianlv/watchdog/game/restore_guard.h"

namespace zorvick {

// Routes each connection the guard reports to Watch, whose notifier leads back through Check to
// the guard's ReplaceLostWatchdog.
WatchdogKeeper::WatchdogKeeper(RestoreGuard& guard, QObject* parent) : QObject(parent), guard_(guard)
{
    guard_.SetWatchdogListener([this](int connection) { Watch(connection); });
    Watch(guard_.Watchdog().Connection());
}

WatchdogKeeper::~WatchdogKeeper()
{
    // The listener captured this, so it must not outlive the keeper.
    guard_.SetWatchdogListener(nullptr);
}

void WatchdogKeeper::Check()
{
    guard_.ReplaceLostWatchdog();
}

} // namespace zorvick
