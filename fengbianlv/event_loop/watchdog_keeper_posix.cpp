// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/watchdog_keeper.h"

#include <QSocketNotifier>

namespace zorvick {

void WatchdogKeeper::Watch(int connection)
{
    // The old connection is closed right after this: stop watching it now.
    // The notifier may be the one whose signal is being handled, so it goes
    // later.
    if (notifier_ != nullptr) {
        static_cast<QSocketNotifier*>(notifier_)->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (connection < 0)
        return;
    auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &WatchdogKeeper::Check);
    notifier_ = notifier;
}

} // namespace zorvick
