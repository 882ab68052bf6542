// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/exit_procedure.h"
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "tests/support/memory_display.h"

#include <QTest>

#include <sys/stat.h>

using namespace zorvick;
using Restored = ExitOutcome::Restored;

// Runs the exit step against an in-memory display and a real file in a temporary directory, then
// checks which mode came back and what became of the file. Rows from the data slots fix the
// screen, the file's content and the expected changes. RunExit gets a switcher and a restore guard
// that both work on one display, so the display's call list shows the full order of requests. The
// flag passed to RunExit says whether this run wrote the file: with true the content is tried and
// the file removed, with false it is left untouched.
Q_DECLARE_METATYPE(LayoutPair)
Q_DECLARE_METATYPE(Restored)

namespace {

// A display that also notes whether the saved file still existed when each
// change was asked for, to show that Exit restores before it deletes.
class WatchingDisplay : public MemoryDisplay {
public:
    // The path has to be the one later handed to RunExit, or the notes would be about some other
    // file.
    WatchingDisplay(std::vector<Mode> modes, ScreenSize current, std::string file)
        : MemoryDisplay(std::move(modes), current), file_(std::move(file))
    {
    }

    bool ChangeMode(const ModeRecord& record) override
    {
        struct stat info {};
        // The note is taken before the base class decides, so a refused change is recorded as
        // well. lstat does not open the file or follow links, so a FIFO cannot block here and a
        // directory counts as present.
        fileThereAtChange_.push_back(::lstat(file_.c_str(), &info) == 0);
        return MemoryDisplay::ChangeMode(record);
    }

    // For each change asked for: whether the saved file was there by then.
    const std::vector<bool>& FileThereAtChange() const { return fileThereAtChange_; }

private:
    std::string file_;
    std::vector<bool> fileThereAtChange_;
};

std::vector<MemoryDisplay::Mode> DesktopModes()
{
    // The display accepts these sizes, so a row that wants a refusal has to use one outside the
    // list, as 1234x567 does. 1366x768 and 1024x768 must stay, since they are the modes the runs
    // are in.
    return {{1920, 1080}, {1366, 768}, {1280, 1024}, {1024, 768}, {1280, 720}};
}

QString Sizes(const std::vector<MemoryDisplay::Call>& changes)
{
    QStringList sizes;
    for (const auto& change : changes) {
        // The height is printed as signed, so a value that wrapped below zero reads as a negative
        // number in a failed comparison: 4294967295 would show as -1.
        sizes << QString("%1x%2")
                     .arg(change.record.dmPelsWidth)
                     .arg(static_cast<std::int32_t>(change.record.dmPelsHeight));
    }
    // With no changes this gives an empty string, which is what the rows expecting no change
    // compare with.
    return sizes.join(' ');
}

} // namespace

class ExitProcedureTest : public QObject {
    Q_OBJECT
private slots:
    void restoresThenDeletes_data();
    void restoresThenDeletes();
    void displayThatRefusesEverythingStillDeletes();
    void fileOfAnotherRunIsNeitherAppliedNorDeleted_data();
    void fileOfAnotherRunIsNeitherAppliedNorDeleted();
};

void ExitProcedureTest::restoresThenDeletes_data()
{
    QTest::addColumn<LayoutPair>("layout");
    QTest::addColumn<QSize>("measured");
    // The three bracketed words are markers for the test slot and are not written to disk; any
    // other text becomes the file's bytes, the empty string included.
    QTest::addColumn<QString>("file"); // content; "<missing>", "<directory>", "<fifo>" for those
    QTest::addColumn<QString>("changes");
    QTest::addColumn<Restored>("restored");
    QTest::addColumn<QString>("finalMode");
    QTest::addColumn<bool>("deleted");

    const QSize hd(1920, 1080);
    const QSize xga(1024, 768);
    // The wide layout asks for 1366x768 first even though the screen is already in it, so two
    // changes are expected where the 4:3 layout has one.
    QTest::newRow("wide: 1366x768 again, then the saved mode")
        << LayoutPair::Wide << hd << "1920,1080\r\n\r\n"
        << "1366x768 1920x1080" << Restored::SavedMode << "1920x1080" << true;
    QTest::newRow("4:3: only the saved mode") << LayoutPair::FourThree << xga << "1024,768\r\n\r\n"
                                              << "1024x768" << Restored::SavedMode << "1024x768" << true;
    // The saved mode differs from the measured 1920x1080 here, so the result can have come from
    // the file alone. The space after the comma must not spoil the second number.
    QTest::newRow("hand-edited 1280, 720 is applied")
        << LayoutPair::Wide << hd << "1280, 720\r\n"
        << "1366x768 1280x720" << Restored::SavedMode << "1280x720" << true;
    QTest::newRow("quoted fields") << LayoutPair::FourThree << hd << "\"1280\",\"1024\""
                                   << "1280x1024" << Restored::SavedMode << "1280x1024" << true;
    QTest::newRow("missing file: the measured mode")
        << LayoutPair::Wide << hd << "<missing>"
        << "1366x768 1920x1080" << Restored::MeasuredMode << "1920x1080" << false;
    // An empty file holds no mode but is still this run's file, so it is deleted, unlike in the
    // row above, where there was nothing to delete.
    QTest::newRow("empty file: the measured mode") << LayoutPair::FourThree << hd << ""
                                                   << "1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
    QTest::newRow("garbage: the measured mode")
        << LayoutPair::Wide << hd << "garbage\r\n"
        << "1366x768 1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
    // 0x0 is absent from the expected changes: the value has to be turned down before the display
    // is asked, not by the display.
    QTest::newRow("0 x 0 is not even tried") << LayoutPair::FourThree << hd << "0,0\r\n"
                                             << "1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
    QTest::newRow("negative width is not tried") << LayoutPair::FourThree << hd << "-1280,720"
                                                 << "1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
    // 99999999999 is above 4294967295; cut to 32 bits it would turn into 1215752191 and be asked
    // for as a plausible width.
    QTest::newRow("beyond 32 bits is not tried")
        << LayoutPair::Wide << hd << "99999999999,1080"
        << "1366x768 1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
    // 1e300 is far above the largest float, about 3.4e38, so converting it without a range check
    // would have no usable result.
    QTest::newRow("beyond float is not tried") << LayoutPair::FourThree << hd << "1e300,1e300"
                                               << "1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
    // 1234x567 is well formed, so it does reach the display, which refuses it because it is not in
    // DesktopModes. The measured mode then follows as a second request.
    QTest::newRow("a mode the display refuses, then the measured mode")
        << LayoutPair::FourThree << hd << "1234,567"
        << "1234x567 1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
    QTest::newRow("a directory at the name is left alone")
        << LayoutPair::FourThree << hd << "<directory>"
        << "1920x1080" << Restored::MeasuredMode << "1920x1080" << false;
    // Opening a FIFO to read waits until somebody opens it for writing, and nobody does here, so
    // an exit that tried it would hang this row.
    QTest::newRow("a FIFO at the name is not read, but removed")
        << LayoutPair::Wide << hd << "<fifo>"
        << "1366x768 1920x1080" << Restored::MeasuredMode << "1920x1080" << true;
}

void ExitProcedureTest::restoresThenDeletes()
{
    QFETCH(LayoutPair, layout);
    QFETCH(QSize, measured);
    QFETCH(QString, file);
    QFETCH(QString, changes);
    QFETCH(Restored, restored);
    QFETCH(QString, finalMode);
    QFETCH(bool, deleted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    if (file == "<directory>") {
        QVERIFY(QDir().mkpath(path));
    } else if (file == "<fifo>") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (file != "<missing>") {
        // The QFile lives in this branch only; its destructor closes it, so the bytes are on disk
        // before RunExit looks.
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(file.toLatin1());
    }
    // The run switched the display away from the measured mode at start.
    const QSize running = layout == LayoutPair::Wide ? QSize(1366, 768) : QSize(1024, 768);
    // The display starts in the mode the run was in, not the measured one, so finalMode can be met
    // only by a real change.
    WatchingDisplay display(DesktopModes(), {running.width(), running.height()}, path.toStdString());
    DisplayModeSwitcher switcher(display);
    // Declared after the display and the switcher, so it is destroyed before them: its destructor
    // may still need both to restore the mode.
    RestoreGuard guard(switcher, measured.width(), measured.height());

    const ExitOutcome outcome = RunExit(layout, switcher, guard, true, path.toStdString());

    // The whole sequence is compared, so an extra, absent or swapped request fails even when the
    // final mode is right.
    QCOMPARE(Sizes(display.ChangeCalls()), changes);
    QCOMPARE(outcome.restored, restored);
    QCOMPARE(QString("%1x%2").arg(display.Current().width).arg(display.Current().height), finalMode);
    QCOMPARE(outcome.fileDeleted, deleted);
    QVERIFY(guard.Restored());
    if (deleted)
        QVERIFY(!QFileInfo::exists(path));
    // Every change came before the deletion.
    if (file != "<missing>") {
        // Without a file every note would be false, so that row is left out. In the directory and
        // FIFO rows the notes are true because something does stand at the name.
        for (bool there : display.FileThereAtChange())
            QVERIFY(there);
    }
}

void ExitProcedureTest::displayThatRefusesEverythingStillDeletes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write("1920,1080\r\n\r\n");
    // The QFile stays in scope to the end of the slot, so it has to be closed by hand; otherwise
    // the text could still sit in its buffer when RunExit reads the file.
    saved.close();
    MemoryDisplay display(DesktopModes(), {1366, 768});
    display.RefuseEveryChange(true);
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, 1920, 1080);

    const ExitOutcome outcome = RunExit(LayoutPair::Wide, switcher, guard, true, path.toStdString());

    // Nothing was restored, yet the file goes: deletion does not depend on the display having
    // accepted a mode.
    QCOMPARE(outcome.restored, Restored::Nothing);
    QVERIFY(outcome.fileDeleted);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!guard.Restored()); // still owed: the guard tries again when it goes
    // Refused requests are listed too. The two 1920x1080 entries are the saved mode and then the
    // measured one, which happen to be equal; the guard's own retry comes later, in its
    // destructor.
    QCOMPARE(Sizes(display.ChangeCalls()), QString("1366x768 1920x1080 1920x1080"));
}

// A run that could not write its file never switched the display: an older
// run's file at the name must not be applied (nor deleted, as it is not ours).
void ExitProcedureTest::fileOfAnotherRunIsNeitherAppliedNorDeleted_data()
{
    QTest::addColumn<LayoutPair>("layout");
    QTest::addColumn<QSize>("measured");
    // The screen at exit is a column of its own, because whether anything has to be put back
    // depends on it differing from the measured mode.
    QTest::addColumn<QSize>("screenAtExit");
    QTest::addColumn<QString>("file"); // content; "<missing>" for none
    QTest::addColumn<QString>("changes");
    QTest::addColumn<Restored>("restored");

    const QSize hd(1920, 1080);
    const QSize sxga(1280, 1024);
    // Both ways of going wrong would show: applying the record would list 1024x768, and the usual
    // wide sequence would begin with 1366x768.
    QTest::newRow("wide, stale 4:3 record: no change at all") << LayoutPair::Wide << hd << hd << "1024,768\r\n\r\n"
                                                              << "" << Restored::Nothing;
    QTest::newRow("4:3, stale record: no change at all") << LayoutPair::FourThree << sxga << sxga << "1920,1080\r\n\r\n"
                                                         << "" << Restored::Nothing;
    QTest::newRow("no file either") << LayoutPair::Wide << hd << hd << "<missing>"
                                    << "" << Restored::Nothing;
    // One request is expected, without the 1366x768 step and without the record's 1024x768.
    QTest::newRow("the screen left the measured mode: only that is put back")
        << LayoutPair::Wide << hd << QSize(1366, 768) << "1024,768\r\n\r\n"
        << "1920x1080" << Restored::MeasuredMode;
}

void ExitProcedureTest::fileOfAnotherRunIsNeitherAppliedNorDeleted()
{
    QFETCH(LayoutPair, layout);
    QFETCH(QSize, measured);
    QFETCH(QSize, screenAtExit);
    QFETCH(QString, file);
    QFETCH(QString, changes);
    QFETCH(Restored, restored);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    if (file != "<missing>") {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(file.toLatin1());
    }
    MemoryDisplay display(DesktopModes(), {screenAtExit.width(), screenAtExit.height()});
    DisplayModeSwitcher switcher(display);
    RestoreGuard guard(switcher, measured.width(), measured.height());

    // False means that this run did not write the file, so whatever stands at the name belongs to
    // someone else.
    const ExitOutcome outcome = RunExit(layout, switcher, guard, false, path.toStdString());

    QCOMPARE(Sizes(display.ChangeCalls()), changes);
    QCOMPARE(outcome.restored, restored);
    QCOMPARE(display.Current(), (ScreenSize{measured.width(), measured.height()}));
    QVERIFY(!outcome.fileDeleted);
    QVERIFY(guard.Restored()); // nothing is owed when the guard goes
    if (file == "<missing>") {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Both opens are without text translation, so the bytes, line ends included, are compared
        // exactly as they were written.
        QCOMPARE(QString::fromLatin1(saved.readAll()), file);
    }
}

QTEST_GUILESS_MAIN(ExitProcedureTest)
#include "tst_exit_procedure.moc"
