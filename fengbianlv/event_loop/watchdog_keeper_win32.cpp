// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/watchdog_keeper.h"

#include <QWinEventNotifier>

#include "fengbianlv/win32/windows_api.h"

namespace zorvick {

void WatchdogKeeper::Watch(int connection)
{
    // The old connection is closed right after this: stop watching it now.
    // The notifier may be the one whose signal is being handled, so it goes
    // later.
    if (notifier_ != nullptr) {
        static_cast<QWinEventNotifier*>(notifier_)->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (connection < 0)
        return;
    // The watchdog's process handle is signalled when the watchdog ends.
    auto* notifier = new QWinEventNotifier(LongToHandle(connection), this);
    connect(notifier, &QWinEventNotifier::activated, this, &WatchdogKeeper::Check);
    notifier_ = notifier;
}

} // namespace zorvick
