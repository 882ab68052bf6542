// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QObject>

namespace zorvick {

class RestoreGuard;

// Keeps a display watchdog beside the program for as long as the guard owes
// the display its restore: the event loop watches the watchdog's connection,
// and the moment the watchdog is gone (only SIGKILL ends it early) a new one
// is started with the same mode. Create it after the guard has started its
// watchdog and destroy it before the guard:
//
//   guard.StartWatchdog();
//   WatchdogKeeper keeper(guard);
class WatchdogKeeper : public QObject {
    Q_OBJECT
public:
    explicit WatchdogKeeper(RestoreGuard& guard, QObject* parent = nullptr);
    ~WatchdogKeeper() override;
    WatchdogKeeper(const WatchdogKeeper&) = delete;
    WatchdogKeeper& operator=(const WatchdogKeeper&) = delete;

private:
    void Watch(int connection);
    void Check();

    RestoreGuard& guard_;
    // What watches it: a QSocketNotifier on the socket (Linux), a
    // QWinEventNotifier on the watchdog's process handle (Windows).
    QObject* notifier_ = nullptr;
};

} // namespace zorvick
