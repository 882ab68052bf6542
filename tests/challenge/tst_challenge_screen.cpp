// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The challenge screen as an object: load, the design it is built from in
// both layouts, showing it again, Back and the close box, the modal showing,
// what a screen reader reads, and labels written only when they change.
#include "challenge/rules/challenge_messages.h"
#include "tests/challenge/screen_fixture.h"
#include "tests/layouts/challenge_design_table.h"

#include <QAccessible>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>

#include <cmath>

using namespace zorvick;
using namespace zorvick::testing;

Q_DECLARE_METATYPE(LayoutPair)

namespace {

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The labels whose text the screen writes.
const QStringList kWrittenLabels = {"Label1",  "Label2",  "Label3",  "Label4",  "Label6",
                                    "Label7",  "Label8",  "Label9",  "Label11", "Label13",
                                    "Label14", "Label15", "Label17", "Label21", "Label23"};

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QStringLiteral("<none>") : accessible->text(QAccessible::Name);
}

// Leaves the screen the way the pupil does: Back, or the window's close box.
void Leave(OpenScreen& s, const QString& how)
{
    if (how == "close box")
        s.Window()->close();
    else
        s.Click("Command2");
}

// The same as the window system hands it in: a click on Back at its place in the window, or
// the window manager's close request.
void LeaveAsTheWindowSystemSays(const OpenScreen& s, const QString& how)
{
    QWindow* window = s.Window()->windowHandle();
    if (how == "close box") {
        window->close();
    } else {
        const QPushButton* back = s.Button("Command2");
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, back->mapTo(s.Window(), back->rect().center()));
    }
}

} // namespace

class ChallengeScreenTest : public QObject {
    Q_OBJECT
private slots:
    void loadState_data();
    void loadState();
    void designOfBothLayouts();
    void leavingUnloadsAndTheNextLoadStartsAfresh_data();
    void leavingUnloadsAndTheNextLoadStartsAfresh();
    void showingALoadedScreenDoesNotLoadItAgain();
    void showModalReturnsOnceUnloaded_data();
    void showModalReturnsOnceUnloaded();
    void leavingWhileATickTakesInWaitingInput_data();
    void leavingWhileATickTakesInWaitingInput();
    void screenReaderNames();
    void labelsAreWrittenOnlyWhenTheirTextChanges_data();
    void labelsAreWrittenOnlyWhenTheirTextChanges();
};

void ChallengeScreenTest::loadState_data()
{
    QTest::addColumn<LayoutPair>("pair");
    QTest::addColumn<QString>("screenName");
    QTest::newRow("A1") << LayoutPair::Wide << "A1";
    QTest::newRow("B1") << LayoutPair::FourThree << "B1";
}

void ChallengeScreenTest::loadState()
{
    QFETCH(LayoutPair, pair);
    QFETCH(QString, screenName);
    OpenScreen s(pair, Q("李小明"));
    QVERIFY(!s.screen.IsLoaded());
    QVERIFY(s.Open());
    QVERIFY(s.screen.IsLoaded());
    QCOMPARE(s.nameReads, 1);

    QWidget* window = s.Window();
    QCOMPARE(window->objectName(), screenName);
    QCOMPARE(window->windowTitle(), "Zorvick");
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->minimumSize() != window->maximumSize()); // a sizable frame

    QCOMPARE(s.Text("Label7"), "Zorvick");
    QCOMPARE(s.Text("Label8"), Q("李小明"));
    // Both clocks show their design texts until the first tick.
    QCOMPARE(s.Text("Label14") + s.Text("Label16") + s.Text("Label13"), "0999.00");
    QCOMPARE(s.Text("Label2") + s.Text("Label10") + s.Text("Label11"), "0.00");
    for (const char* blank : {"Label3", "Label4", "Label6", "Label9", "Label15", "Label17", "Label21", "Label23"})
        QVERIFY2(s.Text(blank).isEmpty(), blank);
    QCOMPARE(s.Text("Label1"), " ");
    QCOMPARE(s.Box()->text(), QString());
    QVERIFY(s.Box()->isEnabled());
    QVERIFY(s.Button("Command1")->isEnabled());
    QVERIFY(!s.Button("Command3")->isVisible());
    QVERIFY(s.Button("Command2")->isVisible());
    QCOMPARE(s.Focused(), s.Button("Command1"));
    QVERIFY(!s.Timer1()->isActive());
}

// Every control of A1 stands where the design puts it, with its font; B1 is
// the same with every control 144 pixels further left.
void ChallengeScreenTest::designOfBothLayouts()
{
    OpenScreen wide(LayoutPair::Wide);
    OpenScreen fourThree(LayoutPair::FourThree);
    QVERIFY(wide.Open());
    QVERIFY(fourThree.Open());

    const auto children = [](QWidget* window) {
        return window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    const auto design = ChallengeDesignTable();
    QCOMPARE(children(wide.Window()), qsizetype(design.size()));
    QCOMPARE(children(fourThree.Window()), qsizetype(design.size()));

    for (const ExpectedControl& control : design) {
        QWidget* a = wide.Find(control.name);
        QWidget* b = fourThree.Find(control.name);
        QVERIFY2(a != nullptr && b != nullptr, control.name);
        const QRect designed(control.x, control.y, control.width, control.height);
        QCOMPARE(a->geometry(), designed);
        QCOMPARE(b->geometry(), designed.translated(-144, 0));
        QCOMPARE(a->font().pixelSize(), control.pixelSize);
        QCOMPARE(b->font(), a->font());
    }
}

void ChallengeScreenTest::leavingUnloadsAndTheNextLoadStartsAfresh_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Back") << "Back";
    QTest::newRow("close box") << "close box";
}

void ChallengeScreenTest::leavingUnloadsAndTheNextLoadStartsAfresh()
{
    QFETCH(QString, how);
    OpenScreen s;
    QVERIFY(s.Open());
    s.Click("Command1");
    const double start = s.clock.now;
    s.clock.now += 400;
    s.Type("1\r2\r3\r\b"); // Backspace ending: best 3
    QCOMPARE(s.Text("Label6"), "3");
    s.Type("");

    QSignalSpy wentBack(&s.screen, &ChallengeScreen::wentBack);
    QPointer<QWidget> oldWindow = s.Window();
    QPointer<QTimer> oldTimer = s.Timer1();
    // Pictures cached for the old window's palettes would never be used again.
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    const QPixmapCache::Key cached = QPixmapCache::insert(picture);
    QPixmap found;
    QVERIFY(QPixmapCache::find(cached, &found));
    Leave(s, how);
    QVERIFY(!QPixmapCache::find(cached, &found));
    QCOMPARE(wentBack.count(), 1);
    QVERIFY(!s.screen.IsLoaded());
    QCOMPARE(s.screen.Window(), nullptr);
    QVERIFY(oldWindow.isNull() || !oldWindow->isVisible());
    QTRY_VERIFY(oldWindow.isNull()); // the window and its controls are destroyed
    QVERIFY(oldTimer.isNull());
    // The instance variables stay.
    QCOMPARE(s.Rules().Variables().StartTime, start);
    QCOMPARE(s.Rules().Variables().BackspaceEnded, 1);

    s.pupilName = Q("王芳");
    QVERIFY(s.Open());
    QCOMPARE(s.nameReads, 2);
    QCOMPARE(s.Text("Label8"), Q("王芳"));
    for (const char* blank : {"Label6", "Label21", "Label23", "Label3", "Label4"})
        QVERIFY2(s.Text(blank).isEmpty(), blank);
    QCOMPARE(s.Text("Label14"), "0999");
    QCOMPARE(s.Text("Label2"), "0");
    QVERIFY(!s.Button("Command3")->isVisible());
    QCOMPARE(s.Focused(), s.Button("Command1"));
    QCOMPARE(s.Rules().Variables().BestCount, 0);
    QCOMPARE(wentBack.count(), 1);
}

void ChallengeScreenTest::showingALoadedScreenDoesNotLoadItAgain()
{
    OpenScreen s(LayoutPair::FourThree, Q("小明"));
    QVERIFY(s.Open());
    s.Click("Command1");
    s.Type("1\r2\r\r");
    QCOMPARE(s.Text("Label6"), "2");
    QWidget* window = s.Window();

    s.pupilName = Q("小红");
    s.Window()->showMinimized();
    s.screen.Show();
    QCOMPARE(s.Window(), window);
    QCOMPARE(s.nameReads, 1);
    QCOMPARE(s.Text("Label8"), Q("小明"));
    QCOMPARE(s.Text("Label6"), "2");
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!window->windowState().testFlag(Qt::WindowMinimized));
}

void ChallengeScreenTest::showModalReturnsOnceUnloaded_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Back") << "Back";
    QTest::newRow("close box") << "close box";
}

void ChallengeScreenTest::showModalReturnsOnceUnloaded()
{
    QFETCH(QString, how);
    OpenScreen s;
    QStringList steps;
    QTimer::singleShot(0, [&] {
        steps << "shown";
        if (!QTest::qWaitForWindowActive(s.Window()))
            steps << "not active";
        if (QApplication::activeModalWidget() != s.Window())
            steps << "not modal";
        s.Click("Command1");
        s.Type("1\r");
        steps << s.Text("Label4");
        QTimer::singleShot(0, [&] {
            steps << "leaving";
            Leave(s, how);
        });
    });
    QSignalSpy wentBack(&s.screen, &ChallengeScreen::wentBack);
    s.screen.ShowModal();
    steps << "returned";
    QCOMPARE(steps, QStringList({"shown", " 1", "leaving", "returned"}));
    QVERIFY(!s.screen.IsLoaded());
    QCOMPARE(wentBack.count(), 1);
}

void ChallengeScreenTest::leavingWhileATickTakesInWaitingInput_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("timer"); // the tick comes from the running Timer1, else the test runs it
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("moreWaiting"); // the intake goes on after Back: the window goes within it
    for (const char* how : {"Back", "close box"}) {
        for (const bool timer : {true, false}) {
            for (const bool modal : {false, true}) {
                for (const bool moreWaiting : {true, false}) {
                    QTest::addRow("%s, %s, %s, %s", how, timer ? "Timer1" : "a tick run at once",
                                  modal ? "modal" : "modeless", moreWaiting ? "more input waits" : "nothing more")
                        << QString::fromLatin1(how) << timer << modal << moreWaiting;
                }
            }
        }
    }
}

// A tick that would end the attempt on the key gap first takes in the input already
// waiting, and that runs the event loop: Back or the close box may be handled then, and
// the screen unloads its window from inside the tick. The window goes within the intake
// when the intake goes on handling events, or as soon as the event loop runs after the
// tick. Either way the tick does nothing more (no ending, no result recorded), the screen
// went back once, a modal showing returns, and the next load starts afresh.
void ChallengeScreenTest::leavingWhileATickTakesInWaitingInput()
{
    QFETCH(QString, how);
    QFETCH(bool, timer);
    QFETCH(bool, modal);
    QFETCH(bool, moreWaiting);
    OpenScreen s;
    QSignalSpy wentBack(&s.screen, &ChallengeScreen::wentBack);
    QPointer<QWidget> window;
    QStringList steps;
    const auto attempt = [&] {
        window = s.Window();
        const double start = s.clock.now;
        s.Click("Command1");
        s.clock.now = start + 300;
        s.Type("1\r");
        s.waitingInput = [&] {
            steps << "intake";
            if (moreWaiting) {
                LeaveAsTheWindowSystemSays(s, how);
                QCoreApplication::processEvents(); // the rest of what waits, as the intake does
            } else {
                Leave(s, how); // the last thing the intake hands on
            }
            if (window.isNull())
                steps << "window gone";
        };
        if (timer) {
            s.clock.now = start + 2300;
            if (!wentBack.wait(2000))
                steps << "no tick";
        } else {
            s.DriveTicks();
            if (!s.Tick(start + 2300))
                steps << "no tick";
        }
        steps << "tick over";
    };
    if (modal) {
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitForWindowActive(s.Window()))
                steps << "not active";
            attempt();
        });
        s.screen.ShowModal();
        steps << "returned";
    } else {
        QVERIFY(s.Open());
        attempt();
    }
    QStringList expected{"intake", "window gone", "tick over", "returned"};
    if (!moreWaiting)
        expected.removeAll("window gone");
    if (!modal)
        expected.removeAll("returned");
    QCOMPARE(steps, expected);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(s.waitingInputTaken, 1);
    QCOMPARE(wentBack.count(), 1);
    QVERIFY(!s.screen.IsLoaded());
    QCOMPARE(s.Rules().Variables().BestCount, 0); // the key-gap ending would have recorded 1

    s.waitingInput = nullptr;
    QVERIFY(s.Open());
    QCOMPARE(s.Text("Label1"), Q(" "));
    QCOMPARE(s.Text("Label14"), "0999");
    QVERIFY(!s.Timer1()->isActive());
    QCOMPARE(s.Focused(), s.Button("Command1"));
    QCOMPARE(s.nameReads, 2);
}

void ChallengeScreenTest::screenReaderNames()
{
    OpenScreen s;
    QVERIFY(s.Open());
    QCOMPARE(AccessibleName(s.Box()), Q("输入框"));
    QCOMPARE(AccessibleName(s.Button("Command1")), Q("开始"));
    QCOMPARE(AccessibleName(s.Button("Command3")), Q("再玩一次"));
    QCOMPARE(AccessibleName(s.Button("Command2")), Q("返回"));
    QCOMPARE(AccessibleName(s.Label("Label7")), "Zorvick");
    QCOMPARE(AccessibleName(s.Label("Label14")), "0999.00"); // read with its point and hundredths
    QCOMPARE(AccessibleName(s.Label("Label25")), Q("姓    名"));
    // Labels read what they show now.
    s.Click("Command1");
    s.Type("1\r+");
    QCOMPARE(AccessibleName(s.Label("Label1")), Q(messages::kNonDigitEnding));
    QCOMPARE(AccessibleName(s.Label("Label6")), "1");
    QCOMPARE(AccessibleName(s.Label("Label4")), " 1");
}

void ChallengeScreenTest::labelsAreWrittenOnlyWhenTheirTextChanges_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("tickAfter"); // ms after the last key; negative: no tick
    QTest::addColumn<QStringList>("written");

    QTest::newRow("tick at the same time") << "" << 0.0 << QStringList();
    QTest::newRow("tick 10 ms later, in the same frame") << "" << 10.0 << QStringList();
    QTest::newRow("tick 40 ms later, the next frame") << "" << 40.0 << QStringList({"Label11", "Label13"});
    QTest::newRow("tick into the next second") << "" << 900.0 << QStringList({"Label11", "Label13", "Label14"});
    QTest::newRow("digit after a digit") << "3" << -1.0 << QStringList();
    QTest::newRow("right number") << "\r" << -1.0 << QStringList({"Label4", "Label9"});
    QTest::newRow("wrong number") << "3\r" << -1.0
                                  << QStringList({"Label1", "Label3", "Label6", "Label9", "Label21", "Label23"});
}

// The screen compares what the rules want shown with what it last showed and
// writes only the differences: a label changed behind its back keeps that
// change unless its own text changes.
void ChallengeScreenTest::labelsAreWrittenOnlyWhenTheirTextChanges()
{
    QFETCH(QString, keys);
    QFETCH(double, tickAfter);
    QFETCH(QStringList, written);

    OpenScreen s;
    QVERIFY(s.Open());
    s.Click("Command1");
    s.clock.now += 150;
    s.Type("1\r");
    s.clock.now += 1200;
    s.Type("2");
    QVERIFY(s.TickAt(s.clock.now)); // 1.35 s elapsed, 0 s since the key

    const QString untouched = QStringLiteral("#");
    for (const QString& name : kWrittenLabels)
        s.Window()->findChild<QLabel*>(name)->setText(untouched);
    s.Type(keys);
    if (tickAfter >= 0)
        QVERIFY(s.TickAt(s.clock.now + tickAfter));
    else
        QTest::qWait(20); // ticks at the same time come and go

    for (const QString& name : kWrittenLabels) {
        const bool wasWritten = s.Window()->findChild<QLabel*>(name)->text() != untouched;
        QVERIFY2(wasWritten == written.contains(name), qPrintable(name));
    }
}

ZORVICK_SCREEN_TEST_MAIN(ChallengeScreenTest)
#include "tst_challenge_screen.moc"
