// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

namespace zorvick {

// Tells when Windows ends the user's session (log-off, shut-down, restart):
// the WM_ENDSESSION message, with its "the session ends" flag set, reaches a
// window of the program. Windows may end the process at any moment after that
// message has been handled, so `onEnd` runs at once, inside it, and must do
// there what has to be done (put the display mode back). It runs once, however
// many windows get the message. Install it on the application:
//
//   SessionEndFilter sessionEnd([&] { guard.RestoreNow(); });
//   QCoreApplication::instance()->installNativeEventFilter(&sessionEnd);
//
// Windows only (session_end_filter_win32.cpp); on Linux the end of the session
// arrives as SIGHUP or SIGTERM (TerminationSignals).
class SessionEndFilter : public QAbstractNativeEventFilter {
public:
    explicit SessionEndFilter(std::function<void()> onEnd);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> onEnd_;
    bool ended_ = false;
};

} // namespace zorvick
