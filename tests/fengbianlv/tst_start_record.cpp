// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/start_record.h"
#include "tests/support/memory_display.h"
#include "tests/support/stderr_capture.h"

#include <QTest>

using namespace zorvick;
using Kind = StartRecord::Kind;

// Checks which display mode a start records for restoring later, and what ends up in the file and
// on stderr. A MemoryDisplay takes the place of the screen; a DisplayModeSwitcher over it goes to
// RecordModeAtStart together with the current size as texts and the file's path. The result
// depends on both the current size and the earlier file: in the game modes 1366x768 and 1024x768 a
// fitting earlier record is kept, otherwise the current size is written. A file that cannot be
// written is reported, while the measured mode is still returned.
Q_DECLARE_METATYPE(Kind)

namespace {

// An earlier record has to name one of these modes to be kept, so a row expecting KeptEarlier
// needs its mode listed here.
std::vector<MemoryDisplay::Mode> DesktopModes()
{
    return {{1920, 1080}, {1366, 768}, {1280, 1024}, {1280, 960}, {1024, 768}, {1280, 720}};
}

// The marker differs from the contents the tests expect, so a missing file fails the comparison
// instead of passing for an empty one.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class StartRecordTest : public QObject {
    Q_OBJECT
private slots:
    void recordsTheModeToPutBack_data();
    void recordsTheModeToPutBack();
    void unwritableFileIsSaidOnceWithItsFolder_data();
    void unwritableFileIsSaidOnceWithItsFolder();
};

void StartRecordTest::recordsTheModeToPutBack_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QByteArray>("earlier"); // the file before the start; "<none>", "<link>" for those
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("mode");
    QTest::addColumn<QByteArray>("after");

    const QSize hd(1920, 1080);
    const QSize wide(1366, 768);
    const QSize xga(1024, 768);
    QTest::newRow("a desktop mode: measured and written")
        << hd << QByteArray("<none>") << Kind::Written << hd << QByteArray("1920,1080\r\n\r\n");
    QTest::newRow("a desktop mode overwrites an older record")
        << hd << QByteArray("1024,768\r\n\r\n") << Kind::Written << hd << QByteArray("1920,1080\r\n\r\n");
    // A screen still in a game mode suggests that an earlier run never put the desktop back, so
    // the recorded 1920x1080 is the mode to return to; measuring would record 1366x768 as the
    // desktop.
    QTest::newRow("wide game mode, earlier desktop record: kept")
        << wide << QByteArray("1920,1080\r\n\r\n") << Kind::KeptEarlier << hd << QByteArray("1920,1080\r\n\r\n");
    QTest::newRow("4:3 game mode, earlier 1280x1024: kept")
        << xga << QByteArray("1280,1024\r\n\r\n") << Kind::KeptEarlier << QSize(1280, 1024)
        << QByteArray("1280,1024\r\n\r\n");
    // 1920x1080 is about 1.78 wide to high and 1024x768 is about 1.33. The shapes differ, so the
    // record is not taken for the desktop this game mode came from.
    QTest::newRow("4:3 game mode, earlier wide record: the screen was set by hand")
        << xga << QByteArray("1920,1080\r\n\r\n") << Kind::Written << xga << QByteArray("1024,768\r\n\r\n");
    QTest::newRow("wide game mode, earlier 4:3 record: the screen was set by hand")
        << wide << QByteArray("1280,1024\r\n\r\n") << Kind::Written << wide << QByteArray("1366,768\r\n\r\n");
    QTest::newRow("4:3 game mode, earlier hand-edited exactly-4:3 record: kept")
        << xga << QByteArray("1280, 960\r\n") << Kind::KeptEarlier << QSize(1280, 960)
        << QByteArray("1280,960\r\n\r\n");
    // The blanks are gone from the file afterwards, although the mode is kept: a restore compares
    // the file with the recorded content before removing it, and the old spelling would not match.
    QTest::newRow("a kept hand-edited record is written in the file's own form")
        << wide << QByteArray(" 1280, 720\r\n") << Kind::KeptEarlier << QSize(1280, 720)
        << QByteArray("1280,720\r\n\r\n");
    QTest::newRow("game mode, no earlier record: the game mode it is")
        << wide << QByteArray("<none>") << Kind::Written << wide << QByteArray("1366,768\r\n\r\n");
    // 1234x567 is not in DesktopModes(), so it is no mode to go back to.
    QTest::newRow("game mode, earlier record the display does not list")
        << wide << QByteArray("1234,567\r\n\r\n") << Kind::Written << wide << QByteArray("1366,768\r\n\r\n");
    QTest::newRow("game mode, earlier record not a mode")
        << xga << QByteArray("garbage\r\n") << Kind::Written << xga << QByteArray("1024,768\r\n\r\n");
    QTest::newRow("game mode, earlier record 0 x 0")
        << xga << QByteArray("0,0\r\n\r\n") << Kind::Written << xga << QByteArray("1024,768\r\n\r\n");
    QTest::newRow("game mode, earlier record the same game mode")
        << wide << QByteArray("1366,768\r\n\r\n") << Kind::Written << wide << QByteArray("1366,768\r\n\r\n");
    // The target holds 1920,1080, which would be kept if it stood in the file itself. Here it is
    // ignored, and the link gives way to a regular file.
    QTest::newRow("game mode, the earlier record only through a link")
        << wide << QByteArray("<link>") << Kind::Written << wide << QByteArray("1366,768\r\n\r\n");
    QTest::newRow("a listed mode that is no game mode is no sign of a lost run")
        << QSize(1280, 720) << QByteArray("1920,1080\r\n\r\n") << Kind::Written << QSize(1280, 720)
        << QByteArray("1280,720\r\n\r\n");
}

void StartRecordTest::recordsTheModeToPutBack()
{
    QFETCH(QSize, screen);
    QFETCH(QByteArray, earlier);
    QFETCH(Kind, kind);
    QFETCH(QSize, mode);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    if (earlier == "<link>") {
        QFile target(dir.filePath("elsewhere.txt"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("1920,1080\r\n\r\n");
        target.close();
        QVERIFY(QFile::link(target.fileName(), path));
    } else if (earlier != "<none>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    MemoryDisplay display(DesktopModes(), {screen.width(), screen.height()});
    DisplayModeSwitcher switcher(display);
    std::string widthText;
    std::string heightText;
    switcher.GetScreenSize(widthText, heightText);

    // Started right before the call and read right after it, so that what is counted below was
    // printed during the recording.
    StderrCapture stderrText;
    const StartRecord record = RecordModeAtStart(switcher, widthText, heightText, path.toStdString());
    const QString said = stderrText.Text();

    QCOMPARE(record.kind, kind);
    QCOMPARE(QSize(record.mode.width, record.mode.height), mode);
    QVERIFY(record.FileIsOurs());
    QCOMPARE(ReadAll(path), after);
    // What a restore compares the file with before it removes it.
    QCOMPARE(QByteArray::fromStdString(record.content), after);
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    // Recording changes no mode and leaves the record SetDisplayMode keeps alone.
    QVERIFY(display.ChangeCalls().empty());
    QCOMPARE(switcher.Record(), ModeRecord{});
    // Keeping an earlier mode is the one outcome here that is announced, in one line naming that
    // mode; a plain write stays silent.
    if (kind == Kind::KeptEarlier) {
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("zorvick: ") && said.contains(QString("%1x%2").arg(mode.width()).arg(mode.height())),
                 qPrintable(said));
    } else {
        QCOMPARE(said, QString());
    }
}

void StartRecordTest::unwritableFileIsSaidOnceWithItsFolder_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("where"); // under the test's folder
    QTest::addColumn<QString>("folder");
    QTest::newRow("folder does not exist") << QSize(1920, 1080) << "gone/fenbianlv.txt"
                                           << "gone";
    // The slash at the end tells the test to create a directory there and is cut off before the
    // path is used; the empty folder stands for the temporary folder itself.
    QTest::newRow("a directory at the name, screen in a game mode") << QSize(1366, 768) << "fenbianlv.txt/"
                                                                    << "";
}

void StartRecordTest::unwritableFileIsSaidOnceWithItsFolder()
{
    QFETCH(QSize, screen);
    QFETCH(QString, where);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(where);
    if (path.endsWith('/')) {
        path.chop(1);
        QVERIFY(QDir().mkpath(path));
    }
    MemoryDisplay display(DesktopModes(), {screen.width(), screen.height()});
    DisplayModeSwitcher switcher(display);

    StderrCapture stderrText;
    const StartRecord record = RecordModeAtStart(switcher, std::to_string(screen.width()),
                                                 std::to_string(screen.height()), path.toStdString());
    const QString said = stderrText.Text();

    QCOMPARE(record.kind, Kind::NotWritten);
    QVERIFY(!record.FileIsOurs());
    QCOMPARE(QSize(record.mode.width, record.mode.height), screen); // the measured mode
    QCOMPARE(said.count('\n'), 1);
    // The blank after the folder makes its name end there. Without it the temporary folder's path
    // would also be found as the front part of the file's full path, and a message lacking the
    // folder would pass.
    const QString folderPath = folder.isEmpty() ? dir.path() : dir.filePath(folder);
    QVERIFY2(said.startsWith("zorvick: ") && said.contains("fenbianlv.txt") && said.contains(folderPath + " "),
             qPrintable(said));
    QVERIFY(display.ChangeCalls().empty());
}

QTEST_GUILESS_MAIN(StartRecordTest)
#include "tst_start_record.moc"
