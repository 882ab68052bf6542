// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// A 75 Hz desktop comes back at 75 Hz: each ending (Exit, a termination
// signal, the watchdog after a crash) on the in-memory display, from the start
// as the launcher makes it (measure, record, guard, switch) to the mode shown
// afterwards. The display lists every size at 60 Hz first, as drivers do, so a
// restore of the size alone gets 60 Hz.
#include "fengbianlv/exit_procedure.h"
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/start_record.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "fengbianlv/watchdog/helper/display_watchdog.h"
#include "fengbianlv/watchdog/watchdog_protocol.h"
#include "tests/support/borrowed_display.h"
#include "tests/support/file_bytes.h"
#include "tests/support/memory_display.h"
#include "tests/support/stderr_capture.h"

#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <future>
#include <sys/socket.h>
#include <unistd.h>

using namespace zorvick;

namespace {

std::vector<MemoryDisplay::Mode> MonitorModes()
{
    return {
        {1920, 1080, 32, 60}, {1920, 1080, 32, 75}, {1366, 768, 32, 60}, {1280, 1024, 32, 60}, {1280, 1024, 32, 75}};
}

const MemoryDisplay::Mode kDesktop{1920, 1080, 32, 75};

// Stands in for zorvick-watchdog: says it is ready on its socket (its standard
// input) and keeps what the game tells it in "<itself>.heard".
constexpr const char* kListeningWatchdog = "#!/bin/sh\n"
                                           "printf W >&0\n"
                                           "exec cat <&0 >\"$0.heard\"\n";

QString ModeText(const MemoryDisplay::Mode& mode)
{
    return QString("%1x%2@%3").arg(mode.width).arg(mode.height).arg(mode.frequency);
}

// The real watchdog's work once the game has vanished, on `display`, after it
// heard `told` from the game.
void WatchdogRestores(MemoryDisplay& display, int width, int height, const QByteArray& told)
{
    std::array ends = {-1, -1};
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    DisplayWatchdog watchdog(ends[1], width, height, [&] { return std::make_unique<BorrowedDisplay>(display); });
    auto running = std::async(std::launch::async, [&] { return watchdog.Run(); });
    char ready = 0;
    QCOMPARE(::read(ends[0], &ready, 1), ssize_t{1});
    QCOMPARE(::write(ends[0], told.constData(), static_cast<std::size_t>(told.size())), ssize_t{told.size()});
    ::close(ends[0]); // the game is gone
    QCOMPARE(running.get(), DisplayWatchdog::Outcome::Restored);
    ::close(ends[1]);
}

} // namespace

class WholeModeRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void endingPutsBackTheMeasuredRate_data();
    void endingPutsBackTheMeasuredRate();
};

void WholeModeRestoreTest::endingPutsBackTheMeasuredRate_data()
{
    QTest::addColumn<QString>("ending"); // exit, signal, watchdog
    // same: the file holds the desktop's size as written; edited: changed by
    // hand to 1280,1024; earlier: a run killed with its watchdog left the
    // screen in 1366 x 768 and its record of 1920 x 1080, which this run keeps;
    // unlisted: the desktop's 75 Hz mode is gone by the end.
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("notListedLines");

    for (const char* ending : {"exit", "signal", "watchdog"}) {
        QTest::addRow("%s, same size: the whole mode back", ending) << ending << "same"
                                                                    << "1920x1080@75" << 0;
        QTest::addRow("%s, mode no longer listed: the size alone, said once", ending) << ending << "unlisted"
                                                                                      << "1920x1080@60" << 1;
        QTest::addRow("%s, an earlier run's record of another size: the size alone", ending) << ending << "earlier"
                                                                                             << "1920x1080@60" << 0;
    }
    // The guard and the watchdog put back the mode measured at start; only Exit reads the file.
    QTest::newRow("exit, file edited to another size: that size alone") << "exit"
                                                                        << "edited"
                                                                        << "1280x1024@60" << 0;
}

void WholeModeRestoreTest::endingPutsBackTheMeasuredRate()
{
    QFETCH(QString, ending);
    QFETCH(QString, story);
    QFETCH(QString, shown);
    QFETCH(int, notListedLines);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    MemoryDisplay display(MonitorModes(), {1366, 768});
    if (story == "earlier")
        WriteAll(path, "1920,1080\r\n\r\n");
    else
        display.Show(kDesktop);

    // The start, as the launcher makes it.
    DisplayModeSwitcher switcher(display);
    std::string widthText;
    std::string heightText;
    switcher.GetScreenSize(widthText, heightText);
    const std::optional<ModeRecord> whole = switcher.MeasureWholeMode();
    StartRecord record;
    {
        StderrCapture startText; // a kept record is said at start
        record = RecordModeAtStart(switcher, widthText, heightText, path.toStdString());
    }
    QCOMPARE(record.mode, (ScreenSize{1920, 1080}));
    QCOMPARE(ReadAll(path), QByteArray("1920,1080\r\n\r\n")); // the file holds the size, nothing more
    RestoreGuard guard(switcher, record.mode.width, record.mode.height, whole);
    guard.ClaimSavedFile(path.toStdString(), record.content);
    QTemporaryDir watchdogDir;
    const QString watchdogProgram = watchdogDir.filePath("watchdog");
    if (ending == "watchdog") {
        WriteAll(watchdogProgram, kListeningWatchdog);
        QVERIFY(QFile::setPermissions(watchdogProgram, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(guard.StartWatchdog(watchdogProgram.toStdString()));
    }
    QVERIFY(switcher.SetDisplayMode(1366, 768));
    QCOMPARE(display.Current(), (ScreenSize{1366, 768}));

    if (story == "unlisted") {
        std::vector<MemoryDisplay::Mode> modes = MonitorModes();
        std::erase(modes, kDesktop);
        display.SetModes(modes);
    }
    if (story == "edited")
        WriteAll(path, "1280,1024\r\n\r\n");

    StderrCapture stderrText;
    if (ending == "exit") {
        RunExit(LayoutPair::Wide, switcher, guard, record.FileIsOurs(), path.toStdString());
    } else if (ending == "signal") {
        QVERIFY(guard.RestoreNow());
    } else {
        // The stand-in is let go (it hears kRestored last); the real watchdog
        // hears the same up to there when the game vanishes, and restores.
        guard.MarkRestored();
        QByteArray told = ReadAll(watchdogProgram + ".heard");
        QVERIFY2(told.endsWith(watchdog_protocol::kRestored), told.constData());
        told.chop(1);
        WatchdogRestores(display, record.mode.width, record.mode.height, told);
    }
    const QString said = stderrText.Text();

    QCOMPARE(ModeText(display.Showing()), shown);
    QCOMPARE(said.count("no longer lists"), notListedLines);
    for (const QString& line : said.split('\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith("zorvick: "), qPrintable(line));
}

QTEST_GUILESS_MAIN(WholeModeRestoreTest)
#include "tst_whole_mode_restore.moc"
