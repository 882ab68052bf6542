// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "fengbianlv/watchdog/game/watchdog_process.h"
#include "fengbianlv/watchdog/helper/display_watchdog.h"
#include "fengbianlv/watchdog/watchdog_protocol.h"
#include "tests/support/borrowed_display.h"
#include "tests/support/file_bytes.h"
#include "tests/support/memory_display.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/watchdog_probes.h"

#include <QTest>

#include <array>
#include <atomic>
#include <csignal>
#include <future>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorvick;
using Outcome = DisplayWatchdog::Outcome;

// Checks that a switched display mode is put back when the program ends, and by one party, either
// the program's guard or its watchdog. Some tests drive a RestoreGuard against an in-memory
// display that logs its change calls, others run a DisplayWatchdog on a second thread with a
// socket pair in place of the program, and others start the real helper and inspect it through
// /proc. The order of events carries the meaning: a byte saying "restored" before the connection
// closes releases the watchdog, while a bare close makes it restore. The saved mode file follows
// the same split, and it must go only after a restore that worked and only if its bytes are still
// this run's.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Modes the in-memory display offers. The current mode is passed apart from them: 1366x768 stands
// for a display already switched, 1920x1080 for one still at the measured mode.
std::vector<MemoryDisplay::Mode> DesktopModes()
{
    return {{1920, 1080}, {1366, 768}, {1024, 768}};
}

// Signal 0 delivers nothing and just asks whether the pid exists. An ended child that nobody has
// reaped still exists, so this turns true only after the reaping, which is what several tests rely
// on. Any error other than ESRCH counts as "still there".
bool ProcessGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// The state letter of a process in /proc: R, S, T (stopped), Z (ended, not reaped)...
QByteArray ProcessState(pid_t pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return "gone";
    const QByteArray text = stat.readAll();
    // The process name stands in parentheses and may itself hold spaces or a ')', so the search is
    // for the last one. In "42 (a) b) S 1" the state begins two characters after it, past the ')'
    // and the space, and one character is taken: "S".
    const qsizetype afterName = text.lastIndexOf(')');
    return afterName < 0 ? QByteArray("?") : text.mid(afterName + 2, 1);
}

// The signals that wait to be delivered to a process, to one of its threads or to all of
// them (/proc's SigPnd and ShdPnd); "gone" when it cannot be read.
QByteArray PendingSignals(pid_t pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return "gone";
    // Both fields are hexadecimal masks in which signal n is bit n-1, and their labels are seven
    // characters long, hence mid(7). A waiting SIGTERM (15) sets bit 14 and gives "4000". An empty
    // result means that nothing waits, which differs from the "gone" of an unreadable process.
    quint64 pending = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:"))
            pending |= line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return pending == 0 ? QByteArray() : QByteArray::number(pending, 16);
}

QStringList CommandLine(pid_t pid)
{
    QFile file(QString("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The kernel ends each argument with a NUL, so the split leaves an empty word at the end,
    // which is dropped. Splitting on NUL rather than on spaces keeps a path with a space in it as
    // one word.
    QStringList words = QString::fromLocal8Bit(file.readAll()).split(QChar(0));
    words.removeAll(QString());
    return words;
}

// This process's children, running or ended but not reaped.
QList<pid_t> Children()
{
    // Processes come and go while /proc is walked: an entry whose stat can no longer be opened is
    // skipped, as are names that are not numbers. The tests compare a list taken before with one
    // taken after, so children that were already there do not matter.
    QList<pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        QFile stat(QString("/proc/%1/stat").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // Cut after the last ')', the fields begin with the state, so fields[0] is the state and
        // fields[1] the parent's pid. An ended child that was not reaped keeps this entry and is
        // still listed.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == ::getpid())
            children << pid;
    }
    return children;
}

// What this run writes for a 1920 x 1080 desktop, and what someone else
// (a person, another run) may have put there since.
const QByteArray kOurs = "1920,1080\r\n\r\n";
// Has the same form as kOurs but names another mode, so it is the content, not the file's presence
// or shape, that has to tell the two apart.
const QByteArray kSomeoneElses = "1280,1024\r\n\r\n";

} // namespace

// Qt Test calls a slot once for every row that the slot of the same name ending in _data adds;
// slots without such a partner run once. A column's name and type must match the QFETCH that reads
// it.
class RestoreGuardTest : public QObject {
    Q_OBJECT
private slots:
    void guardPaysWhatIsOwedWhenItGoes_data();
    void guardPaysWhatIsOwedWhenItGoes();
    void refusedRestoreStaysOwed();
    void watchdogRestoresOnlyWhenTheProgramGoesSilently_data();
    void watchdogRestoresOnlyWhenTheProgramGoesSilently();
    void watchdogProcessRunsInItsOwnSessionAndLeavesNothingBehind();
    void watchdogProcessRestoresWhenItsProgramVanishes();
    void missingWatchdogProgramIsReported();
    void watchdogOutlivesEveryCatchableSignal_data();
    void watchdogOutlivesEveryCatchableSignal();
    void killedWatchdogIsReplacedWithTheSameMode();
    void watchdogThatNeverGetsReadyIsEnded();
    void launchedWatchdogWatchesOnlyOnceAwaited();
    void abandonedWatchdogTouchesNothing_data();
    void abandonedWatchdogTouchesNothing();
    void programsRestoreRemovesOnlyTheFileItWrote_data();
    void programsRestoreRemovesOnlyTheFileItWrote();
    void watchdogRemovesTheFileOnlyAfterItsRestore_data();
    void watchdogRemovesTheFileOnlyAfterItsRestore();
    void watchdogIsToldTheClaimedFile_data();
    void watchdogIsToldTheClaimedFile();
};

// The display starts at 1366x768 in every row, so a final mode of 1366x768 means that nobody
// touched it. The changes column counts calls over the guard's whole life, its destructor
// included.
void RestoreGuardTest::guardPaysWhatIsOwedWhenItGoes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QSize>("measured");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QSize>("finalMode");
    QTest::newRow("nothing done: the destructor restores") << "none" << QSize(1920, 1080) << 1 << QSize(1920, 1080);
    QTest::newRow("RestoreNow restores once") << "restore" << QSize(1920, 1080) << 1 << QSize(1920, 1080);
    QTest::newRow("MarkRestored: nothing more to do") << "mark" << QSize(1920, 1080) << 0 << QSize(1366, 768);
    QTest::newRow("measured 0 x 0: nothing to put back") << "none" << QSize(0, 0) << 0 << QSize(1366, 768);
    QTest::newRow("measured width 0: nothing to put back") << "restore" << QSize(0, 1080) << 0 << QSize(1366, 768);
}

void RestoreGuardTest::guardPaysWhatIsOwedWhenItGoes()
{
    QFETCH(QString, action);
    QFETCH(QSize, measured);
    QFETCH(int, changes);
    QFETCH(QSize, finalMode);
    MemoryDisplay display(DesktopModes(), {1366, 768});
    DisplayModeSwitcher switcher(display);
    {
        // The inner scope ends the guard before the checks, so what its destructor does is counted
        // too.
        RestoreGuard guard(switcher, measured.width(), measured.height());
        if (action == "restore") {
            QVERIFY(guard.RestoreNow());
            // A second call must also report success, yet add no change: the row expects one call
            // in total, even after the destructor. In the row with width 0 both calls succeed with
            // nothing done.
            QVERIFY(guard.RestoreNow());
        }
        if (action == "mark")
            guard.MarkRestored();
    }
    QCOMPARE(static_cast<int>(display.ChangeCalls().size()), changes);
    QCOMPARE(display.Current(), (ScreenSize{finalMode.width(), finalMode.height()}));
}

void RestoreGuardTest::refusedRestoreStaysOwed()
{
    MemoryDisplay display(DesktopModes(), {1366, 768});
    DisplayModeSwitcher switcher(display);
    {
        RestoreGuard guard(switcher, 1920, 1080);
        display.RefuseEveryChange(true);
        QVERIFY(!guard.RestoreNow());
        QVERIFY(!guard.Restored());
        // Changes are allowed again before the scope closes, so the destructor's attempt can
        // succeed. The two calls expected below are the refused one and that last one, since the
        // display logs refused calls as well.
        display.RefuseEveryChange(false);
    }
    QCOMPARE(display.ChangeCalls().size(), std::size_t{2});
    QCOMPARE(display.Current(), (ScreenSize{1920, 1080}));
}

// A refused restore still counts as one change, because the attempt is logged. The same number is
// expected for how often the display is opened.
void RestoreGuardTest::watchdogRestoresOnlyWhenTheProgramGoesSilently_data()
{
    QTest::addColumn<bool>("sayRestored");
    QTest::addColumn<bool>("displayRefuses");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("changes");
    QTest::newRow("program says it restored: display left alone") << true << false << Outcome::Released << 0;
    QTest::newRow("program vanishes: measured mode restored") << false << false << Outcome::Restored << 1;
    QTest::newRow("program vanishes, display refuses") << false << true << Outcome::RestoreRefused << 1;
}

void RestoreGuardTest::watchdogRestoresOnlyWhenTheProgramGoesSilently()
{
    QFETCH(bool, sayRestored);
    QFETCH(bool, displayRefuses);
    QFETCH(Outcome, outcome);
    QFETCH(int, changes);
    // ends[0] plays the program and ends[1] is the watchdog's. Closing ends[0] looks to the
    // watchdog just like a program that died.
    std::array ends = {-1, -1};
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    MemoryDisplay display(DesktopModes(), {1366, 768});
    display.RefuseEveryChange(displayRefuses);
    // Atomic because the watchdog's thread increments it while this thread reads it. The display
    // is handed over as a factory, so the count shows when the watchdog opens it, not merely
    // whether it changes it.
    std::atomic<int> opened = 0;
    DisplayWatchdog watchdog(ends[1], 1920, 1080, [&] {
        ++opened;
        return std::make_unique<BorrowedDisplay>(display);
    });
    // The explicit async policy starts a thread right away. A deferred call would not begin until
    // get(), and the blocking read below would wait forever.
    auto running = std::async(std::launch::async, [&] { return watchdog.Run(); });

    char ready = 0;
    QCOMPARE(::read(ends[0], &ready, 1), ssize_t{1});
    QCOMPARE(ready, watchdog_protocol::kReady);
    // While the program runs, the watchdog reads and does nothing else: it takes two bytes
    // that the protocol passes over, the second sent only once the first was taken, so it
    // went on reading after the first; and the display was not touched meanwhile.
    for (int i = 0; i < 2; ++i) {
        const char other = 'x';
        QCOMPARE(::write(ends[0], &other, 1), ssize_t{1});
        QVERIFY(PeerTookAll(ends[0]));
    }
    QCOMPARE(opened.load(), 0);
    // A wait of zero only asks whether Run has returned; a timeout means that it is still
    // watching.
    QCOMPARE(running.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    if (sayRestored) {
        // Sent before the close, the byte stays readable afterwards, so the watchdog meets the
        // word before the end of the stream.
        const char restored = watchdog_protocol::kRestored;
        QCOMPARE(::write(ends[0], &restored, 1), ssize_t{1});
    }
    ::close(ends[0]);
    // get() waits until Run has returned. The watchdog reads ends[1] until then, so that end is
    // closed afterwards, and the display's log can then be read without a race.
    QCOMPARE(running.get(), outcome);
    ::close(ends[1]);

    QCOMPARE(opened.load(), changes);
    QCOMPARE(static_cast<int>(display.ChangeCalls().size()), changes);
    // The log is empty in the released row, so the first entry is looked at only when there is
    // one. The refused attempt is held to the measured size too.
    if (changes > 0) {
        QCOMPARE(display.ChangeCalls()[0].record.dmPelsWidth, std::uint32_t{1920});
        QCOMPARE(display.ChangeCalls()[0].record.dmPelsHeight, std::uint32_t{1080});
    }
}

void RestoreGuardTest::watchdogProcessRunsInItsOwnSessionAndLeavesNothingBehind()
{
    WatchdogProcess watchdog;
    QVERIFY(watchdog.Start(ZORVICK_WATCHDOG, 1920, 1080));
    // Kept in a local because the checks after Release need the number of a process that has ended
    // by then.
    const pid_t pid = watchdog.Pid();
    QVERIFY(pid > 0);
    QVERIFY(!ProcessGone(pid));
    // A process whose session id equals its own pid leads that session. Being in another session
    // than the program, it is not reached by the hangup that a closing terminal sends to the
    // program's session.
    QCOMPARE(::getsid(pid), pid);
    QVERIFY(::getsid(pid) != ::getsid(0));
    // Ctrl-C in a terminal reaches the foreground group only; not the watchdog.
    QVERIFY(::getpgid(pid) != ::getpgid(0));

    watchdog.Release();

    QVERIFY(!watchdog.Running());
    QVERIFY(ProcessGone(pid)); // exited and reaped: not even a zombie
}

void RestoreGuardTest::watchdogProcessRestoresWhenItsProgramVanishes()
{
    // No display here: the watchdog finds the mode-keeping display, whose
    // change counts as accepted, and exits 0 after "restoring".
    qputenv("WAYLAND_DISPLAY", "zorvick-test-none");
    // The helper inherits the environment when it is started, so both variables must be set before
    // Start. They stay this way for the slots that run later in this process.
    qunsetenv("DISPLAY");
    pid_t pid = -1;
    {
        WatchdogProcess watchdog;
        QVERIFY(watchdog.Start(ZORVICK_WATCHDOG, 1920, 1080));
        pid = watchdog.Pid();
    } // the connection closes without the word
    int status = -1;
    // This wait succeeds only if the WatchdogProcess destructor left the child unreaped; otherwise
    // waitpid would return -1. It also blocks until the helper is done, so no delay has to be
    // guessed.
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    // The exit code has a meaning only after a normal exit, so an end by a signal must be ruled
    // out first.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void RestoreGuardTest::missingWatchdogProgramIsReported()
{
    MemoryDisplay display(DesktopModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);
    QVERIFY(!guard.StartWatchdog("/nonexistent/zorvick-watchdog"));
    QVERIFY(!guard.Watchdog().Running());
    // The program named here does exist, so the refusal comes from the measured size of 0 x 0,
    // which leaves nothing to restore.
    RestoreGuard unusable(switcher, 0, 0);
    QVERIFY(!unusable.StartWatchdog(ZORVICK_WATCHDOG));
}

void RestoreGuardTest::watchdogOutlivesEveryCatchableSignal_data()
{
    QTest::addColumn<int>("signo");
    // Each of these signals would by default end or stop a process, so surviving it shows that the
    // watchdog deals with it. SIGKILL and SIGSTOP are absent because no process can catch them.
    for (int signo : {SIGTERM, SIGINT,  SIGHUP,  SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2,  SIGALRM, SIGVTALRM,
                      SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSYS,  SIGSEGV,  SIGBUS,  SIGFPE,
                      SIGILL,  SIGTRAP, SIGABRT, SIGTSTP, SIGTTIN, SIGTTOU, SIGRTMIN, SIGRTMAX}) {
        // sigabbrev_np returns null for real-time signals, which are then named "RT". The number
        // keeps the row names distinct, as in "TERM (15)".
        QTest::newRow(qPrintable(QString("%1 (%2)").arg(sigabbrev_np(signo) ? sigabbrev_np(signo) : "RT").arg(signo)))
            << signo;
    }
}

void RestoreGuardTest::watchdogOutlivesEveryCatchableSignal()
{
    QFETCH(int, signo);
    WatchdogProcess watchdog;
    QVERIFY(watchdog.Start(ZORVICK_WATCHDOG, 1920, 1080));
    const pid_t pid = watchdog.Pid();

    // A result of 0 says that the signal was sent, not that it was handled, so the stop and the
    // check for pending signals must follow.
    QCOMPARE(::kill(pid, signo), 0);
    // Stopped by the SIGSTOP sent after it, with nothing left to deliver: the signal was
    // taken, and it neither ended nor stopped the watchdog.
    const siginfo_t stopped = StopAndWait(pid);
    QCOMPARE(stopped.si_pid, pid);
    QVERIFY2(stopped.si_code == CLD_STOPPED,
             qPrintable(QString("not stopped: code %1, status %2").arg(stopped.si_code).arg(stopped.si_status)));
    // si_status names the signal that caused the stop. Had SIGTSTP, SIGTTIN or SIGTTOU stopped the
    // watchdog, that signal would stand here instead of SIGSTOP.
    QCOMPARE(stopped.si_status, SIGSTOP);
    QCOMPARE(PendingSignals(pid), QByteArray());
    // A stopped process cannot read its connection, so it has to run again before Release can end
    // it.
    QCOMPARE(::kill(pid, SIGCONT), 0);

    QVERIFY2(!watchdog.Lost(), "the watchdog ended");
    watchdog.Release();
    QVERIFY(ProcessGone(pid)); // it still ends when released
}

void RestoreGuardTest::killedWatchdogIsReplacedWithTheSameMode()
{
    MemoryDisplay display(DesktopModes(), {1366, 768});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);
    QVERIFY(guard.StartWatchdog(ZORVICK_WATCHDOG));
    const pid_t first = guard.Watchdog().Pid();
    // The result says whether a new watchdog was started, so false here means that the old one
    // still serves. It is false again at the end, once the debt is settled.
    QVERIFY(!guard.ReplaceLostWatchdog()); // it is there: nothing to do
    QCOMPARE(guard.Watchdog().Pid(), first);

    QCOMPARE(::kill(first, SIGKILL), 0);
    // The kill takes effect some time after the call returns, so the loss is polled for, up to
    // five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(guard.Watchdog().Lost(), 5000);
    QVERIFY(guard.ReplaceLostWatchdog());

    const pid_t second = guard.Watchdog().Pid();
    QVERIFY(second != first);
    QVERIFY(ProcessGone(first)); // reaped, not left a zombie
    const QByteArray state = ProcessState(second);
    // Sleeping or running is accepted; a zombie (Z) or a stopped process (T) would also have a pid
    // but could not watch.
    QVERIFY2(state == "S" || state == "R", state.constData());
    QCOMPARE(::getsid(second), second);
    // mid(1) drops the program's own path and leaves the measured size, which must be the first
    // watchdog's and not the present 1366x768.
    QCOMPARE(CommandLine(second).mid(1), (QStringList{"1920", "1080"}));
    QVERIFY(!guard.Watchdog().Lost());

    // The replacement is released along with the debt, and it has ended and been reaped by the
    // time this call returns.
    guard.MarkRestored();
    QVERIFY(ProcessGone(second));
    QVERIFY(!guard.ReplaceLostWatchdog()); // released: nothing is owed, none is started
    QVERIFY(!guard.Watchdog().Running());
    QVERIFY(display.ChangeCalls().empty());
}

void RestoreGuardTest::watchdogThatNeverGetsReadyIsEnded()
{
    MemoryDisplay display(DesktopModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);
    const QList<pid_t> before = Children();
    RestoreGuard guard(switcher, 1920, 1080);
    // The program starts without trouble, so the failure must come from the missing ready byte and
    // not from the launch.
    QVERIFY(!guard.StartWatchdog("/bin/true")); // starts, then ends without a word
    QVERIFY(!guard.Watchdog().Running());
    QCOMPARE(Children(), before); // reaped
}

// Launched, the watchdog is not yet the program's: only the wait for it makes it so.
void RestoreGuardTest::launchedWatchdogWatchesOnlyOnceAwaited()
{
    MemoryDisplay display(DesktopModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);
    StartingWatchdog starting = guard.LaunchWatchdog(ZORVICK_WATCHDOG);
    QVERIFY(starting.Launched());
    const pid_t pid = starting.Pid();
    QVERIFY(pid > 0);
    QVERIFY(!ProcessGone(pid));
    QVERIFY(!guard.Watchdog().Running());

    // The launched watchdog is moved into the guard, so from here on it is reached through
    // guard.Watchdog(). The equal pid shows that the guard took over that very process and did not
    // start a second one.
    QVERIFY(guard.AwaitWatchdog(std::move(starting)));
    QVERIFY(guard.Watchdog().Running());
    QCOMPARE(guard.Watchdog().Pid(), pid);
    guard.MarkRestored();
    QVERIFY(ProcessGone(pid));

    // Nothing is launched for a guard with nothing to restore, and nothing is awaited.
    RestoreGuard unusable(switcher, 0, 0);
    StartingWatchdog none = unusable.LaunchWatchdog(ZORVICK_WATCHDOG);
    QVERIFY(!none.Launched());
    QVERIFY(!unusable.AwaitWatchdog(std::move(none)));
    QVERIFY(display.ChangeCalls().empty());
}

void RestoreGuardTest::abandonedWatchdogTouchesNothing_data()
{
    QTest::addColumn<bool>("waitUntilReady");
    QTest::newRow("abandoned at once") << false;
    QTest::newRow("abandoned once it waits for the program") << true;
}

// A watchdog that is launched but never awaited is ended: it neither restores (here, with
// no display, it would "restore" and remove the claimed file) nor stays behind.
void RestoreGuardTest::abandonedWatchdogTouchesNothing()
{
    QFETCH(bool, waitUntilReady);
    qputenv("WAYLAND_DISPLAY", "zorvick-test-none");
    qunsetenv("DISPLAY");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    WriteAll(path, kOurs);
    MemoryDisplay display(DesktopModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);
    const QList<pid_t> before = Children();
    pid_t pid = -1;
    {
        RestoreGuard guard(switcher, 1920, 1080);
        guard.ClaimSavedFile(path.toStdString(), kOurs.toStdString());
        // Declared after the guard, so destroyed before it: the watchdog is abandoned while the
        // guard still owes its restore.
        StartingWatchdog starting = guard.LaunchWatchdog(ZORVICK_WATCHDOG);
        QVERIFY(starting.Launched());
        pid = starting.Pid();
        // Ready, it sleeps in its read of the connection.
        if (waitUntilReady)
            QTRY_COMPARE_WITH_TIMEOUT(ProcessState(pid), QByteArray("S"), 5000);
        guard.LeaveSavedFileToExit(); // the guard's own restore leaves the file alone
    }
    QVERIFY(ProcessGone(pid));
    QCOMPARE(Children(), before); // reaped
    // Leaves time for a late removal to show before the file is checked.
    QTest::qWait(200);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(ReadAll(path), kOurs);
}

// changedSince means that the file was rewritten after the claim. The file is expected to go only
// where a restore succeeded, the bytes are unchanged and the file was not left to Exit.
void RestoreGuardTest::programsRestoreRemovesOnlyTheFileItWrote_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("changedSince");
    QTest::addColumn<bool>("fileStays");
    QTest::newRow("RestoreNow (a signal)") << "restore" << false << false;
    QTest::newRow("the guard pays as it goes") << "destroy" << false << false;
    QTest::newRow("RestoreNow, file rewritten by someone else") << "restore" << true << true;
    QTest::newRow("the guard goes, file rewritten by someone else") << "destroy" << true << true;
    QTest::newRow("restore refused: the mode is lost, its record stays") << "refused" << false << true;
    QTest::newRow("Exit's own restore: the file is Exit's") << "mark" << false << true;
    QTest::newRow("Exit took the file over, then fell back") << "exit-fallback" << false << true;
}

void RestoreGuardTest::programsRestoreRemovesOnlyTheFileItWrote()
{
    QFETCH(QString, ending);
    QFETCH(bool, changedSince);
    QFETCH(bool, fileStays);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    WriteAll(path, kOurs);
    MemoryDisplay display(DesktopModes(), {1366, 768});
    DisplayModeSwitcher switcher(display);
    // Created outside the guard's scope so that it also catches what the destructor prints.
    StderrCapture stderrText;
    {
        RestoreGuard guard(switcher, 1920, 1080);
        guard.ClaimSavedFile(path.toStdString(), kOurs.toStdString());
        if (changedSince)
            WriteAll(path, kSomeoneElses);
        if (ending == "restore")
            QVERIFY(guard.RestoreNow());
        if (ending == "refused") {
            display.RefuseEveryChange(true); // to the end, the guard's own last try included
            QVERIFY(!guard.RestoreNow());
        }
        if (ending == "mark")
            guard.MarkRestored();
        if (ending == "exit-fallback") {
            guard.LeaveSavedFileToExit();
            QVERIFY(guard.RestoreNow());
        }
        // In the "destroy" rows nothing has been restored yet at this point, so the file must
        // still exist; it may go only when the scope closes. In the other rows the outcome is
        // already settled here.
        QCOMPARE(QFileInfo::exists(path), fileStays || ending == "destroy");
    }
    QCOMPARE(QFileInfo::exists(path), fileStays);
    if (fileStays)
        QCOMPARE(ReadAll(path), changedSince ? kSomeoneElses : kOurs);
    const QString said = stderrText.Text();
    if (changedSince) {
        // Exactly one line, although the guard is destroyed after RestoreNow has already reported
        // the file: the notice must not be repeated.
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("zorvick: ") && said.contains("left in place"), qPrintable(said));
    } else {
        QCOMPARE(said, QString());
    }
}

void RestoreGuardTest::watchdogRemovesTheFileOnlyAfterItsRestore_data()
{
    QTest::addColumn<bool>("sayRestored");
    QTest::addColumn<bool>("displayRefuses");
    QTest::addColumn<bool>("changedSince");
    QTest::addColumn<bool>("fileStays");
    QTest::newRow("program vanishes: restored, file removed") << false << false << false << false;
    QTest::newRow("program vanishes, file rewritten by someone else") << false << false << true << true;
    QTest::newRow("program vanishes, display refuses: the record stays") << false << true << false << true;
    QTest::newRow("program restored itself: the file is not the watchdog's") << true << false << false << true;
}

void RestoreGuardTest::watchdogRemovesTheFileOnlyAfterItsRestore()
{
    QFETCH(bool, sayRestored);
    QFETCH(bool, displayRefuses);
    QFETCH(bool, changedSince);
    QFETCH(bool, fileStays);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    // Here the rewrite comes before the watchdog exists. It is given a path and the size but no
    // bytes, so it has to recognise this run's file from 1920 and 1080.
    WriteAll(path, changedSince ? kSomeoneElses : kOurs);
    std::array ends = {-1, -1};
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    MemoryDisplay display(DesktopModes(), {1366, 768});
    display.RefuseEveryChange(displayRefuses);
    DisplayWatchdog watchdog(
        ends[1], 1920, 1080, [&] { return std::make_unique<BorrowedDisplay>(display); }, path.toStdString());
    StderrCapture stderrText;
    auto running = std::async(std::launch::async, [&] { return watchdog.Run(); });

    char ready = 0;
    QCOMPARE(::read(ends[0], &ready, 1), ssize_t{1});
    QVERIFY(QFileInfo::exists(path)); // nothing is removed while the program runs
    if (sayRestored) {
        const char restored = watchdog_protocol::kRestored;
        QCOMPARE(::write(ends[0], &restored, 1), ssize_t{1});
    }
    ::close(ends[0]);
    // Waits for the watchdog to finish, so the file checks below cannot run ahead of its removal.
    running.get();
    ::close(ends[1]);

    QCOMPARE(QFileInfo::exists(path), fileStays);
    if (fileStays)
        QCOMPARE(ReadAll(path), changedSince ? kSomeoneElses : kOurs);
    QCOMPARE(stderrText.Text().count("left in place"), changedSince ? 1 : 0);
}

void RestoreGuardTest::watchdogIsToldTheClaimedFile_data()
{
    QTest::addColumn<QByteArray>("claimed"); // "<none>": no file claimed
    QTest::addColumn<bool>("told");
    QTest::newRow("the file as written") << kOurs << true;
    QTest::newRow("no file of this run's") << QByteArray("<none>") << false;
    // As a number 01920 equals 1920, but the bytes differ from those written for 1920 x 1080. The
    // path is therefore withheld, and the watchdog is started with the size alone.
    QTest::newRow("bytes that are not the mode's") << QByteArray("01920,1080\r\n\r\n") << false;
}

void RestoreGuardTest::watchdogIsToldTheClaimedFile()
{
    QFETCH(QByteArray, claimed);
    QFETCH(bool, told);
    MemoryDisplay display(DesktopModes(), {1366, 768});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);
    // Nothing is created at this path; it serves only as an argument, and the space shows that it
    // arrives as a single word.
    const QString path = QDir::temp().filePath("zorvick test/fenbianlv.txt"); // a space in it
    if (claimed != "<none>")
        guard.ClaimSavedFile(path.toStdString(), claimed.toStdString());
    StderrCapture stderrText;
    QVERIFY(guard.StartWatchdog(ZORVICK_WATCHDOG));
    // Read before the watchdog is replaced, so the line count below covers the first start alone.
    const QString said = stderrText.Text();
    const QStringList expected = told ? QStringList{"1920", "1080", path} : QStringList{"1920", "1080"};
    QCOMPARE(CommandLine(guard.Watchdog().Pid()).mid(1), expected);
    // A file the watchdog cannot recognise is said once; none claimed is no news.
    QCOMPARE(said.count('\n'), claimed == "<none>" || told ? 0 : 1);

    // A watchdog that takes a killed one's place is told the same.
    const pid_t first = guard.Watchdog().Pid();
    QCOMPARE(::kill(first, SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(guard.Watchdog().Lost(), 5000);
    QVERIFY(guard.ReplaceLostWatchdog());
    QCOMPARE(CommandLine(guard.Watchdog().Pid()).mid(1), expected);
    // Settles the debt before the guard goes, so its destructor asks for no change and the log
    // stays empty.
    guard.MarkRestored();
    QVERIFY(display.ChangeCalls().empty());
}

// This main creates a QCoreApplication, so the tests need no display of their own, even after
// DISPLAY has been unset.
QTEST_GUILESS_MAIN(RestoreGuardTest)
#include "tst_restore_guard.moc"
