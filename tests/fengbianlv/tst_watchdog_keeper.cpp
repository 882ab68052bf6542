// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/watchdog_keeper.h"
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "tests/support/memory_display.h"
#include "tests/support/watchdog_probes.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

#include <array>
#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorvick;

namespace {

bool ProcessGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// One pass of the event loop over every socket it watches, after whatever is already
// waiting: a byte goes into a socket pair of our own, and Run returns once the loop has
// handed it to this notifier. The loop hands out every socket found ready in the same
// pass, so had the keeper's socket been ready (its watchdog gone), the keeper would have
// been told by then.
class LoopPass {
public:
    LoopPass()
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_.data()) == 0)
            notifier_ = std::make_unique<QSocketNotifier>(ends_[1], QSocketNotifier::Read);
    }
    ~LoopPass()
    {
        notifier_.reset();
        for (const int end : ends_) {
            if (end >= 0)
                ::close(end);
        }
    }
    LoopPass(const LoopPass&) = delete;
    LoopPass& operator=(const LoopPass&) = delete;

    bool Run()
    {
        if (notifier_ == nullptr)
            return false;
        QSignalSpy handed(notifier_.get(), &QSocketNotifier::activated);
        const char byte = 'p';
        char back = 0;
        return ::write(ends_[0], &byte, 1) == 1 && handed.wait(5000) && ::read(ends_[1], &back, 1) == 1;
    }

private:
    std::array<int, 2> ends_{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

// The sockets that the keeper watches for what turns them readable (an end of stream
// among it), and -1 for any other watch.
QList<int> Watched(const WatchdogKeeper& keeper)
{
    QList<int> sockets;
    for (const QSocketNotifier* notifier : keeper.findChildren<QSocketNotifier*>()) {
        if (notifier->isEnabled())
            sockets << (notifier->type() == QSocketNotifier::Read ? static_cast<int>(notifier->socket()) : -1);
    }
    return sockets;
}

} // namespace

class WatchdogKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedWatchdogIsReplacedFromTheEventLoop();
    void releasedWatchdogIsNotReplaced();
};

void WatchdogKeeperTest::initTestCase()
{
    // Should a watchdog ever restore here, it finds the display that keeps
    // its mode instead of a real X server.
    qputenv("WAYLAND_DISPLAY", "zorvick-test-none");
    qunsetenv("DISPLAY");
}

void WatchdogKeeperTest::killedWatchdogIsReplacedFromTheEventLoop()
{
    LoopPass pass;
    MemoryDisplay display({{1920, 1080}, {1366, 768}}, {1366, 768});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);
    QVERIFY(guard.StartWatchdog(ZORVICK_WATCHDOG));
    WatchdogKeeper keeper(guard);

    // Twice: the keeper watches the replacement too.
    for (int round = 0; round < 2; ++round) {
        const pid_t before = guard.Watchdog().Pid();
        QCOMPARE(::kill(before, SIGKILL), 0);
        // The keeper replaces the watchdog from the event loop these macros run.
        // cppcheck-suppress knownConditionTrueFalse
        QTRY_VERIFY_WITH_TIMEOUT(guard.Watchdog().Pid() != before, 5000);
        QVERIFY(guard.Watchdog().Running());
        QVERIFY(!guard.Watchdog().Lost());
        QVERIFY(ProcessGone(before));
    }
    // An idle event loop does not start more. The last watchdog reads what the program says:
    // it takes two bytes that the protocol passes over, the second sent once the first was
    // taken, and lives after it (a watchdog that had gone would have dropped them); then
    // the loop passes over the sockets, and the watchdog is the same, still there, with
    // the keeper watching its connection alone.
    const pid_t kept = guard.Watchdog().Pid();
    for (int i = 0; i < 2; ++i) {
        const char other = 'x';
        QCOMPARE(::send(guard.Watchdog().Connection(), &other, 1, MSG_NOSIGNAL), ssize_t{1});
        QVERIFY(PeerTookAll(guard.Watchdog().Connection()));
        const siginfo_t stopped = StopAndWait(kept);
        QVERIFY2(stopped.si_code == CLD_STOPPED, "the watchdog is gone");
        QCOMPARE(::kill(kept, SIGCONT), 0);
    }
    QVERIFY(pass.Run());
    // cppcheck-suppress knownConditionTrueFalse
    QCOMPARE(guard.Watchdog().Pid(), kept);
    QVERIFY(!guard.Watchdog().Lost());
    QCOMPARE(Watched(keeper), QList<int>{guard.Watchdog().Connection()});

    guard.MarkRestored();
    QVERIFY(ProcessGone(kept));
    QVERIFY(display.ChangeCalls().empty());
}

void WatchdogKeeperTest::releasedWatchdogIsNotReplaced()
{
    LoopPass pass;
    MemoryDisplay display({{1920, 1080}, {1366, 768}}, {1366, 768});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);
    QVERIFY(guard.StartWatchdog(ZORVICK_WATCHDOG));
    const pid_t pid = guard.Watchdog().Pid();
    {
        WatchdogKeeper keeper(guard);
        QVERIFY(guard.RestoreNow()); // the display is back: the watchdog is let go
        QVERIFY(ProcessGone(pid));
        // The closed connection is neither watched any more nor taken for a lost watchdog.
        QCOMPARE(Watched(keeper), QList<int>());
        QVERIFY(pass.Run());
        QVERIFY(!guard.Watchdog().Running());
    }
    // The keeper is gone before the guard: the guard tells it nothing more.
    QVERIFY(!guard.ReplaceLostWatchdog());
}

QTEST_GUILESS_MAIN(WatchdogKeeperTest)
#include "tst_watchdog_keeper.moc"
