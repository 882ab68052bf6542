// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/watchdog_keeper.h"
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "tests/support/memory_display.h"

#include <QTest>

#include <csignal>
#include <sys/wait.h>

using namespace zorvick;

namespace {

bool ProcessGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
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
    // An idle event loop does not start more.
    const pid_t kept = guard.Watchdog().Pid();
    QTest::qWait(200);
    // cppcheck-suppress knownConditionTrueFalse
    QCOMPARE(guard.Watchdog().Pid(), kept);

    guard.MarkRestored();
    QVERIFY(ProcessGone(kept));
    QVERIFY(display.ChangeCalls().empty());
}

void WatchdogKeeperTest::releasedWatchdogIsNotReplaced()
{
    MemoryDisplay display({{1920, 1080}, {1366, 768}}, {1366, 768});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);
    QVERIFY(guard.StartWatchdog(ZORVICK_WATCHDOG));
    const pid_t pid = guard.Watchdog().Pid();
    {
        WatchdogKeeper keeper(guard);
        QVERIFY(guard.RestoreNow()); // the display is back: the watchdog is let go
        QVERIFY(ProcessGone(pid));
        QTest::qWait(200); // the closed connection is not taken for a lost watchdog
        QVERIFY(!guard.Watchdog().Running());
    }
    // The keeper is gone before the guard: the guard tells it nothing more.
    QVERIFY(!guard.ReplaceLostWatchdog());
}

QTEST_GUILESS_MAIN(WatchdogKeeperTest)
#include "tst_watchdog_keeper.moc"
