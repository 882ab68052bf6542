// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/termination_signals.h"

#include "program_log/program_log.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zorvick {
namespace {

// A caught signal travels as one byte: the handler writes it to a pipe, a socket notifier wakes
// the event loop, and the lambda there emits received(). g_writeEnd connects the handler to the
// live instance and also shows that one exists. The pipe is ready before the handlers go in, and
// they are taken out before it closes.
constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};
// The signal handler can reach nothing but a global.
volatile std::sig_atomic_t g_writeEnd = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

extern "C" void WriteSignalToPipe(int signo)
{
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signo);
    // The pipe does not block, so if it is full the byte is dropped and the handler still returns.
    [[maybe_unused]] const ssize_t n = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct TerminationSignals::Platform {
    int readEnd = -1;
    QSocketNotifier* notifier = nullptr;
    // Both arrays share their index with kSignals.
    std::array<struct sigaction, kSignals.size()> previous = {};
    std::array<bool, kSignals.size()> installed = {};
};

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    std::array ends = {-1, -1};
    // A second instance stops here with platform_ null, so its destructor leaves the first one's
    // handlers alone.
    if (g_writeEnd >= 0 || ::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        ReportLine("zorvick: termination signals are not watched\n");
        return;
    }
    platform_ = std::make_unique<Platform>();
    const int readEnd = ends[0];
    platform_->readEnd = readEnd;
    g_writeEnd = ends[1];
    platform_->notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(platform_->notifier, &QSocketNotifier::activated, this, [this, readEnd] {
        std::array<unsigned char, 16> bytes{};
        // Reads until the pipe is empty, which a non-blocking read reports as an error instead of
        // stalling the event loop.
        for (;;) {
            const ssize_t n = ::read(readEnd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            for (ssize_t i = 0; i < n; ++i)
                emit received(bytes[static_cast<std::size_t>(i)]);
        }
    });

    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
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
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (platform_->installed[i])
            sigaction(kSignals[i], &platform_->previous[i], nullptr);
    }
    // The notifier goes before its descriptor is closed, so it never watches a closed or reused
    // number.
    delete platform_->notifier;
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    ::close(writeEnd);
    ::close(platform_->readEnd);
}

} // namespace zorvick
