// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace zorvick {

// Brings SIGINT, SIGTERM and SIGHUP into the Qt event loop. The signal
// handler only writes the signal number into a pipe (nothing else is safe
// there: no X call, no allocation); a socket notifier on the pipe's other end
// emits Received() from the event loop, where the program can restore the
// display and quit:
//
//   TerminationSignals terminationSignals;
//   QObject::connect(&terminationSignals, &TerminationSignals::Received, [&](int signo) {
//       guard.RestoreNow();
//       QCoreApplication::exit(128 + signo);
//   });
//
// A signal that the program was started to ignore stays ignored. Each
// handler is installed for one delivery only: a second Ctrl-C while the
// program is busy ends it the default way (and the display watchdog restores).
// Only one instance may exist at a time; the previous handlers come back when
// it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether the handlers are installed (false if the pipe could not be made).
    bool Active() const { return readEnd_ >= 0; }

signals:
    void Received(int signo);

private:
    void Drain();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
    bool installed_[3] = {};
};

} // namespace zorvick
