// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QObject>

#include <memory>

namespace zorvick {

// Brings SIGINT, SIGTERM and SIGHUP into the Qt event loop. The signal
// handler only writes the signal number into a pipe (nothing else is safe
// there: no X call, no allocation); a socket notifier on the pipe's other end
// emits received() from the event loop, where the program can restore the
// display and quit:
//
//   TerminationSignals terminationSignals;
//   QObject::connect(&terminationSignals, &TerminationSignals::received, [&](int signo) {
//       guard.RestoreNow();
//       QCoreApplication::exit(128 + signo);
//   });
//
// A signal that the program was started to ignore stays ignored. Each
// handler is installed for one delivery only: a second Ctrl-C while the
// program is busy ends it the default way (and the display watchdog restores).
// Only one instance may exist at a time; the previous handlers come back when
// it is destroyed.
//
// On Windows (termination_signals_win32.cpp) the same signal carries the
// console's control events, which a program started from a console gets:
// Ctrl-C and Ctrl-Break as 2 (SIGINT), the console window closed as 1
// (SIGHUP), log-off and shut-down as 15 (SIGTERM); and the end of the
// session (WM_ENDSESSION, see SessionEndFilter) as 15. For the events after
// which Windows ends the process (closed, log-off, shut-down, end of
// session), received() has run to its end before Windows goes on.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    Q_DISABLE_COPY_MOVE(TerminationSignals)

    // Whether the handlers are installed (false if the pipe could not be made).
    bool Active() const { return platform_ != nullptr; }

signals:
    void received(int signo);

private:
    struct Platform; // the platform's handlers and what they need
    std::unique_ptr<Platform> platform_;
};

} // namespace zorvick
