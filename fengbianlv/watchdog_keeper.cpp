// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "watchdog_keeper.h"

#include "restore_guard.h"

#include <QSocketNotifier>

namespace zorvick {

WatchdogKeeper::WatchdogKeeper(RestoreGuard& guard, QObject* parent) : QObject(parent), guard_(guard)
{
    guard_.SetWatchdogListener([this](int connection) { Watch(connection); });
    Watch(guard_.Watchdog().Connection());
}

WatchdogKeeper::~WatchdogKeeper()
{
    guard_.SetWatchdogListener(nullptr);
}

void WatchdogKeeper::Watch(int connection)
{
    // The old connection is closed right after this: stop watching it now.
    // The notifier may be the one whose signal is being handled, so it goes
    // later.
    if (notifier_ != nullptr) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (connection < 0)
        return;
    notifier_ = new QSocketNotifier(connection, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WatchdogKeeper::Check);
}

void WatchdogKeeper::Check()
{
    guard_.ReplaceLostWatchdog();
}

} // namespace zorvick
