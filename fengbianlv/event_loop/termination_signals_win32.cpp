// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The ways Windows tells a program to end, brought into the Qt event loop as
// TerminationSignals::received(): the console's control events (only a
// program that has a console gets them) and the end of the session.
#include "fengbianlv/event_loop/termination_signals.h"

#include "fengbianlv/event_loop/session_end_filter.h"
#include "program_log/program_log.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "fengbianlv/win32/windows_api.h"

#include <atomic>

namespace zorvick {
namespace {

// The numbers received() carries, as the POSIX signals of the same meaning.
constexpr int kHangUp = 1;
constexpr int kInterrupt = 2;
constexpr int kTerminate = 15;
// Windows ends the process a few seconds after a close, log-off or shut-down
// event; the restore must be done before that.
constexpr DWORD kHandledWaitMs = 4000;

std::atomic<TerminationSignals*> g_instance{nullptr};
HANDLE g_handled = nullptr; // set once received() has run for a control event

// Runs on a thread of its own that Windows starts for the event.
BOOL WINAPI OnControlEvent(DWORD event)
{
    int signo = 0;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        signo = kInterrupt;
        break;
    case CTRL_CLOSE_EVENT:
        signo = kHangUp;
        break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        signo = kTerminate;
        break;
    default:
        return FALSE;
    }
    TerminationSignals* self = g_instance.load();
    if (self == nullptr)
        return FALSE;
    ResetEvent(g_handled);
    QMetaObject::invokeMethod(
        self,
        [self, signo] {
            emit self->received(signo);
            SetEvent(g_handled);
        },
        Qt::QueuedConnection);
    // After Ctrl-C the process goes on (the program quits by itself); after
    // the others Windows ends it as soon as this returns.
    if (signo != kInterrupt)
        WaitForSingleObject(g_handled, kHandledWaitMs);
    return TRUE;
}

} // namespace

struct TerminationSignals::Platform {
    explicit Platform(TerminationSignals* owner) : sessionEnd([owner] { emit owner->received(kTerminate); }) {}
    SessionEndFilter sessionEnd;
    bool filterInstalled = false;
};

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    TerminationSignals* none = nullptr;
    if (!g_instance.compare_exchange_strong(none, this)) {
        ReportLine("zorvick: termination signals are not watched\n");
        return;
    }
    g_handled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (g_handled == nullptr || !SetConsoleCtrlHandler(OnControlEvent, TRUE)) {
        ReportLine("zorvick: termination signals are not watched\n");
        if (g_handled != nullptr)
            CloseHandle(g_handled);
        g_handled = nullptr;
        g_instance = nullptr;
        return;
    }
    platform_ = std::make_unique<Platform>(this);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installNativeEventFilter(&platform_->sessionEnd);
        platform_->filterInstalled = true;
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!platform_)
        return;
    SetConsoleCtrlHandler(OnControlEvent, FALSE);
    if (platform_->filterInstalled && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(&platform_->sessionEnd);
    g_instance = nullptr;
    CloseHandle(g_handled);
    g_handled = nullptr;
}

} // namespace zorvick
