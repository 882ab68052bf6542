// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The launcher's start-up in one process, on an in-memory display: the order of its steps
// (lock, measure, record, watchdog, switch) and every branch of the start (a second copy,
// a folder where the saved file cannot be written, a mode the display refuses, a screen
// that reports width 0), down to the welcome screen it opens and how it places it.
#include "startup/launcher.h"
#include "tests/support/file_bytes.h"
#include "tests/support/memory_display.h"
#include "tests/support/stderr_capture.h"
#include "welcome/welcome_screen.h"

#include "layouts/design/design_shift.h"
#include "layouts/design/layout_resources.h"
#include "layouts/fonts/design_fonts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvick;

namespace {

// A stand-in for zorvick-watchdog: notes that it started (and with which mode), says it is
// ready on its socket (its standard input) and stays until the socket closes.
constexpr const char* kStandInWatchdog = "#!/bin/sh\n"
                                         "echo \"$1x$2\" > \"$0.started\"\n"
                                         "printf W >&0\n"
                                         "cat <&0 >/dev/null\n";

// The in-memory display, noting for each change what the rest of the start-up had done
// by then.
class WatchedDisplay : public MemoryDisplay {
public:
    WatchedDisplay(std::vector<Mode> modes, ScreenSize current, QString folder)
        : MemoryDisplay(std::move(modes), current), folder_(std::move(folder))
    {
    }

    // What it was asked, in order.
    const QStringList& Events() const { return events_; }

    ScreenSize CurrentScreenSize() override
    {
        if (events_.isEmpty())
            events_ << (QFileInfo::exists(folder_ + "/lock") ? "measure, locked" : "measure, not locked");
        return MemoryDisplay::CurrentScreenSize();
    }

    bool ChangeMode(const ModeRecord& record) override
    {
        QFile saved(folder_ + "/fenbianlv.txt");
        const QString file = saved.open(QIODevice::ReadOnly) ? QString::fromLatin1(saved.readAll()) : "none";
        const QString watchdog = QFileInfo::exists(folder_ + "/watchdog.started") ? "watchdog" : "no watchdog";
        events_ << QStringLiteral("change %1x%2, file %3, %4")
                       .arg(record.dmPelsWidth)
                       .arg(record.dmPelsHeight)
                       .arg(file.toHtmlEscaped().replace("\r\n", "|"), watchdog);
        return MemoryDisplay::ChangeMode(record);
    }

private:
    QString folder_;
    QStringList events_;
};

const std::vector<MemoryDisplay::Mode> kMonitorWith1366 = {{1920, 1080}, {1366, 768}, {1280, 1024}, {1024, 768}};
const std::vector<MemoryDisplay::Mode> kMonitorWithout1366 = {{1920, 1080}, {1368, 768}, {1280, 720}, {1024, 768}};

// One start of the launcher in a folder of its own.
struct Start {
    QTemporaryDir dir;
    WatchedDisplay* display = nullptr;
    std::unique_ptr<Launcher> launcher;
    std::optional<int> ended;
    QString stderrText;
    // Each wait for the fonts: whether a screen existed by then and whether the mode had
    // been recorded (the launch steps that go on while the fonts are set up).
    QStringList fontWaits;
    // What the welcome screen showed each time the work after its first frame ran.
    QStringList afterFirstFrame;
    // Given to the launcher as what brings a running copy forward.
    std::function<void(qint64)> bringRunningCopyForward;

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // `shown`: the screen's whole mode, when it is not the first listed mode of its size.
    bool Run(std::vector<MemoryDisplay::Mode> modes, ScreenSize screen, const QString& savedFolder = {},
             std::optional<MemoryDisplay::Mode> shown = std::nullopt)
    {
        QFile script(Path("watchdog"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write(kStandInWatchdog);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        auto owned = std::make_unique<WatchedDisplay>(std::move(modes), screen, dir.path());
        if (shown)
            owned->Show(*shown);
        display = owned.get();
        LauncherSetup setup;
        setup.makeDisplay = [&owned]() -> std::unique_ptr<DisplayBackend> { return std::move(owned); };
        setup.lockFilePath = Path("lock");
        setup.savedFilePath = ((savedFolder.isEmpty() ? dir.path() : savedFolder) + "/fenbianlv.txt").toStdString();
        setup.watchdogProgram = Path("watchdog").toStdString();
        setup.screenSettleMs = 0;
        setup.bringRunningCopyForward = bringRunningCopyForward;
        setup.fontsReady = [this] {
            const bool switched = display != nullptr && display->Events().join(' ').contains("change");
            fontWaits << QStringLiteral("%1, %2, %3")
                             .arg(launcher->Welcome() != nullptr ? "after a screen" : "no screen yet",
                                  QFileInfo::exists(Path("fenbianlv.txt")) ? "mode recorded" : "no record yet",
                                  switched ? "display switched" : "no switch yet");
        };
        setup.firstFrameShown = [this] {
            const WelcomeScreen* welcome = launcher->Welcome();
            afterFirstFrame << (welcome != nullptr && welcome->isVisible() ? "welcome screen shown" : "no screen");
        };
        StderrCapture capture;
        launcher = std::make_unique<Launcher>(std::move(setup));
        ended = launcher->FormLoad();
        stderrText = capture.Text();
        if (owned)
            display = nullptr; // the launcher never asked for a display
        return true;
    }

    QWidget* Control(const char* name) const
    {
        const WelcomeScreen* welcome = launcher->Welcome();
        return welcome == nullptr ? nullptr : welcome->findChild<QWidget*>(QString::fromLatin1(name));
    }
};

} // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitLayoutResources();
        RegisterFontSubstitutions();
    }

    // A wide screen that lists 1366 x 768: the lock comes first, the measured mode is on
    // record and the watchdog watches before the one change, and the wide welcome screen
    // opens exactly as designed.
    void wideScreenInOrder()
    {
        Start s;
        QVERIFY(s.Run(kMonitorWith1366, {1920, 1080}));
        QVERIFY(!s.ended);
        QVERIFY(s.display != nullptr);
        QCOMPARE(s.display->Events(), QStringList({"measure, locked", "change 1366x768, file 1920,1080||, watchdog"}));
        QCOMPARE(s.display->Current(), (ScreenSize{1366, 768}));
        QCOMPARE(s.launcher->Welcome()->Pair(), LayoutPair::Wide);
        QCOMPARE(s.Control("lblTitle")->geometry(), QRect(240, 24, 859, 79));
        QVERIFY2(!s.stderrText.contains("fitted"), qPrintable(s.stderrText));
        // The fonts are waited for once, while the watchdog starts: after the record, before
        // the switch and the screen.
        QCOMPARE(s.fontWaits, QStringList({"no screen yet, mode recorded, no switch yet"}));
        // The work that waits for the first frame has not run in the start-up itself; it
        // runs once from the event loop, with the screen on show.
        QVERIFY(s.afterFirstFrame.isEmpty());
        QTRY_COMPARE(s.afterFirstFrame, QStringList({"welcome screen shown"}));
        QTest::qWait(50);
        QCOMPARE(s.afterFirstFrame.size(), 1);
    }

    void fourThreeScreen()
    {
        Start s;
        QVERIFY(s.Run(kMonitorWith1366, {1280, 1024}));
        QVERIFY(!s.ended);
        QCOMPARE(s.display->Events(), QStringList({"measure, locked", "change 1024x768, file 1280,1024||, watchdog"}));
        QCOMPARE(s.launcher->Welcome()->Pair(), LayoutPair::FourThree);
        QCOMPARE(s.Control("lblTitle")->geometry(), QRect(240 - kWelcomeShiftB, 24, 859, 79));
    }

    // A monitor without 1366 x 768: asked once, refused, and the wide design fitted to the
    // 1920 x 1080 screen the toolkit shows, with one line saying so.
    void modeNotListed()
    {
        Start s;
        QVERIFY(s.Run(kMonitorWithout1366, {1920, 1080}));
        QVERIFY(!s.ended);
        QCOMPARE(s.display->ChangeCalls().size(), 1u);
        QVERIFY(!s.display->ChangeCalls().front().result);
        QCOMPARE(s.display->Current(), (ScreenSize{1920, 1080}));
        QCOMPARE(s.launcher->Welcome()->Pair(), LayoutPair::Wide);
        QCOMPARE(s.Control("lblTitle")->geometry(), QRect(337, 34, 1208, 111));
        // Fonts and pictures are fitted too (the title is 64 px as designed; the factor is
        // 1920 / 1366).
        QCOMPARE(s.Control("lblTitle")->font().pixelSize(), 90);
        const auto* emblem = qobject_cast<const QLabel*>(s.Control("picIcon"));
        QVERIFY(emblem != nullptr);
        QCOMPARE(emblem->pixmap().width(), qRound(QPixmap(":/pictures/emblem.jpg").width() * 1920.0 / 1366));
        QCOMPARE(s.stderrText.count("the display did not take 1366x768"), 1);
    }

    // A 75 Hz desktop: Exit puts back 1920 x 1080 at 75 Hz, although the display gives a
    // change of size alone its first rate, 60 Hz; the file holds the size alone.
    void exitPutsBackTheRateFoundAtStart()
    {
        Start s;
        const MemoryDisplay::Mode desktop{1920, 1080, 32, 75};
        QVERIFY(s.Run({{1920, 1080, 32, 60}, desktop, {1366, 768, 32, 60}}, {1920, 1080}, {}, desktop));
        QVERIFY(!s.ended);
        QCOMPARE(s.display->Current(), (ScreenSize{1366, 768}));
        QCOMPARE(ReadAll(s.Path("fenbianlv.txt")), QByteArray("1920,1080\r\n\r\n"));

        s.launcher->Exit();

        QCOMPARE(s.display->Showing(), desktop);
        QVERIFY(!QFileInfo::exists(s.Path("fenbianlv.txt")));
    }

    // The saved file cannot be written: no change at all, the design fitted, each
    // fallback said in one line.
    void savedFileNotWritable()
    {
        Start s;
        QVERIFY(s.Run(kMonitorWith1366, {1920, 1080}, QStringLiteral("/nonexistent/folder")));
        QVERIFY(!s.ended);
        QVERIFY(s.display->ChangeCalls().empty());
        QVERIFY(!QFileInfo::exists(s.Path("watchdog.started")));
        QCOMPARE(s.launcher->Welcome()->Pair(), LayoutPair::Wide);
        QCOMPARE(s.Control("lblTitle")->geometry(), QRect(337, 34, 1208, 111));
        QCOMPARE(s.stderrText.count("cannot write fenbianlv.txt in /nonexistent/folder"), 1);
        QCOMPARE(s.stderrText.count("the display mode was not changed"), 1);
        // Without a switch the fonts are still made ready once, before the screen.
        QCOMPARE(s.fontWaits, QStringList({"no screen yet, no record yet, no switch yet"}));
    }

    // A screen that reports width 0: no switch, the 4:3 layout.
    void widthZero()
    {
        Start s;
        QVERIFY(s.Run(kMonitorWith1366, {0, 1080}));
        QVERIFY(!s.ended);
        QVERIFY(s.display->ChangeCalls().empty());
        QCOMPARE(s.launcher->Welcome()->Pair(), LayoutPair::FourThree);
    }

    // Another copy holds the lock: this one ends at once with 0, and never asks for the
    // display, writes the file or opens a window; it only asks for that copy's window to
    // come forward, naming its process.
    void secondCopy()
    {
        Start s;
        QProcess holder;
        holder.start(QStringLiteral(SINGLE_COPY_HOLDER), {s.Path("lock")});
        QVERIFY(holder.waitForReadyRead(5000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
        QList<qint64> broughtForward;
        s.bringRunningCopyForward = [&broughtForward](qint64 id) { broughtForward.append(id); };
        QVERIFY(s.Run(kMonitorWith1366, {1920, 1080}));
        QCOMPARE(broughtForward, QList<qint64>{holder.processId()});
        QCOMPARE(s.ended, std::optional<int>(0));
        QVERIFY(s.display == nullptr);
        QVERIFY(!QFileInfo::exists(s.Path("fenbianlv.txt")));
        QVERIFY(s.launcher->Welcome() == nullptr);
        QVERIFY(s.fontWaits.isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(s.afterFirstFrame.isEmpty());
        holder.kill();
        holder.waitForFinished();
    }
};

int main(int argc, char** argv)
{
    // The launcher's screens on a 1920 x 1080 screen; no X server, so nothing of the real
    // session (NumLock, the display) is touched.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZORVICK_OFFSCREEN_CONFIG);
    qunsetenv("DISPLAY");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    LauncherTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_launcher.moc"
