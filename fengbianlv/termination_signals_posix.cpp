// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zorvick {
namespace {

// Turns three process signals into Received() emissions by way of a non-blocking pipe. The handler
// writes one byte per signal to the global write end; the notifier wakes the event loop, where the
// lambda reads until the pipe is empty and emits once for each byte. The write end has to be set
// before the handlers go in, and the handlers have to come out before it is closed.
constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t g_writeEnd = -1;

extern "C" void WriteSignalToPipe(int signo)
{
    // The interrupted code may be about to look at errno after a failed call, so what write does
    // to it is undone.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t n = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct TerminationSignals::Platform {
    int readEnd = -1;
    QSocketNotifier* notifier = nullptr;
    struct sigaction previous[3] = {};
    bool installed[3] = {};
};

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    int ends[2] = {-1, -1};
    // A write end already set means that another instance holds the pipe. This one then keeps
    // platform_ null, and its destructor does nothing.
    if (g_writeEnd >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "zorvick: termination signals are not watched\n");
        return;
    }
    platform_ = std::make_unique<Platform>();
    const int readEnd = ends[0];
    platform_->readEnd = readEnd;
    g_writeEnd = ends[1];
    platform_->notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(platform_->notifier, &QSocketNotifier::activated, this, [this, readEnd] {
        unsigned char bytes[16];
        for (;;) {
            const ssize_t n = ::read(readEnd, bytes, sizeof bytes);
            if (n < 0 && errno == EINTR)
                continue;
            // The read end does not block, so an empty pipe gives -1 with EAGAIN and ends the
            // loop.
            if (n <= 0)
                return;
            for (ssize_t i = 0; i < n; ++i)
                emit Received(bytes[i]);
        }
    });

    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < 3; ++i) {
        // A signal the program was started to ignore (nohup, a background job)
        // stays ignored.
        sigaction(kSignals[i], nullptr, &platform_->previous[i]);
        platform_->installed[i] = platform_->previous[i].sa_handler != SIG_IGN;
        if (platform_->installed[i])
            sigaction(kSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!platform_)
        return;
    for (int i = 0; i < 3; ++i) {
        if (platform_->installed[i])
            sigaction(kSignals[i], &platform_->previous[i], nullptr);
    }
    delete platform_->notifier;
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    ::close(writeEnd);
    ::close(platform_->readEnd);
}

} // namespace zorvick
