// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The two clocks of the challenge screen driven by the real Timer1, with a
// clock the test moves: the 2-second ending, a late tick after a stall, the
// time-of-day ending, Play again and the buttons pressed from the keyboard.
#include "challenge_messages.h"
#include "screen_fixture.h"

using namespace zorvick;
using namespace zorvick::testing;

namespace {

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

class ChallengeClockTest : public QObject {
    Q_OBJECT
private slots:
    void timer1TicksEvery7Milliseconds();
    void clocksRunWithTheAttempt();
    void keyGapEnding_data();
    void keyGapEnding();
    void lateTick_data();
    void lateTick();
    void timeOfDayEnding();
    void playAgainLeavesTheReadyState();
    void enterAndSpaceOnFocusedButtons();
};

void ChallengeClockTest::timer1TicksEvery7Milliseconds()
{
    OpenScreen s;
    QVERIFY(s.Open());
    QVERIFY(!s.Timer1()->isActive());
    QCOMPARE(s.Timer1()->interval(), 7);
    QCOMPARE(s.Timer1()->timerType(), Qt::PreciseTimer);
    // Switched off at load: no tick changes the clocks.
    s.clock.now += 5000;
    QTest::qWait(30);
    QCOMPARE(s.Text("Label14"), "0999");
    QCOMPARE(s.Text("Label2"), "0");
}

void ChallengeClockTest::clocksRunWithTheAttempt()
{
    OpenScreen s;
    QVERIFY(s.Open());
    const double start = s.clock.now;
    s.Click("Command1");
    QVERIFY(s.TickAt(start + 6));
    QCOMPARE(s.Text("Label14"), "0");
    QCOMPARE(s.Text("Label13"), "01");
    QCOMPARE(s.Text("Label2"), "0");
    QCOMPARE(s.Text("Label11"), "01");
    // Keep typing right numbers, each within the 2 seconds.
    int n = 1;
    for (double at = start + 1500; at <= start + 125000; at += 1500) {
        s.clock.now = at;
        s.Type(QString::number(n++) + u'\r');
    }
    s.clock.now = start + 125000;
    s.Type("8");
    QVERIFY(s.TickAt(start + 125340));
    QCOMPARE(s.Text("Label14"), "125");
    QCOMPARE(s.Text("Label13"), "34");
    QCOMPARE(s.Text("Label2"), "0");
    QCOMPARE(s.Text("Label11"), "34");
    QVERIFY(s.TickAt(start + 126996));
    QCOMPARE(s.Text("Label14"), "126");
    QCOMPARE(s.Text("Label13"), "00"); // 995 to 999 ms show "00" with the lower second
    QCOMPARE(s.Text("Label2"), "1");
    QCOMPARE(s.Text("Label11"), "00");
    QCOMPARE(s.Text("Label1"), QString());
}

void ChallengeClockTest::keyGapEnding_data()
{
    QTest::addColumn<double>("lastTickGap");
    QTest::addColumn<double>("endingGap");
    QTest::addColumn<QString>("gapSeconds");
    QTest::addColumn<QString>("gapHundredths");

    QTest::newRow("exactly 2000 ms") << 1999.0 << 2000.0 << "2"
                                     << "00";
    QTest::newRow("a stalled screen") << 1500.0 << 3500.0 << "3"
                                      << "50";
}

void ChallengeClockTest::keyGapEnding()
{
    QFETCH(double, lastTickGap);
    QFETCH(double, endingGap);
    QFETCH(QString, gapSeconds);
    QFETCH(QString, gapHundredths);

    OpenScreen s;
    const double lastKey = s.StartThenType(300, "1\r2\r");
    QVERIFY(lastKey > 0);

    QVERIFY(s.TickAt(lastKey + lastTickGap));
    QCOMPARE(s.Text("Label1"), QString());
    QVERIFY(s.Box()->isEnabled());
    QCOMPARE(s.Text("Label2"), "1");

    QVERIFY(s.TickAt(lastKey + endingGap));
    QCOMPARE(s.Text("Label1"), Q(messages::kKeyGapEnding));
    QCOMPARE(s.Text("Label2"), gapSeconds);
    QCOMPARE(s.Text("Label11"), gapHundredths);
    QCOMPARE(s.Text("Label9"), QString());
    QVERIFY(!s.Timer1()->isActive());
    QVERIFY(!s.Box()->isEnabled());
    QCOMPARE(s.Focused(), s.Button("Command3"));
    // The result took the elapsed time of the tick before; the clock shows
    // the ending tick.
    QCOMPARE(s.Text("Label6"), "2");
    QCOMPARE(s.Text("Label21"), QString::number(int((300 + lastTickGap) / 1000)));
    QCOMPARE(s.Text("Label14"), QString::number(int((300 + endingGap) / 1000)));
    // Stopped: later time changes nothing.
    s.clock.now += 10000;
    QTest::qWait(30);
    QCOMPARE(s.Text("Label14"), QString::number(int((300 + endingGap) / 1000)));
}

void ChallengeClockTest::lateTick_data()
{
    QTest::addColumn<qint64>("sinceLastTick"); // on the steady clock
    QTest::addColumn<double>("tickGap");       // the late tick's stamp, from the last key
    QTest::addColumn<bool>("keyWaiting");
    QTest::addColumn<int>("inputTaken");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("gapSeconds");
    QTest::addColumn<QString>("gapHundredths");

    // After a stall no key came: the tick ends the attempt with its own stamp.
    QTest::newRow("late, nothing waiting") << qint64(2300) << 2300.0 << false << 1 << true << "2"
                                           << "30";
    // A key typed during the stall was waiting behind the tick: it is judged first, and
    // the tick then runs as of now.
    QTest::newRow("late, a key waiting") << qint64(2300) << 2300.0 << true << 1 << false << "0"
                                         << "00";
    // A late tick that ends nothing looks for no input.
    QTest::newRow("late, within 2 s") << qint64(1500) << 1500.0 << false << 0 << false << "1"
                                      << "50";
    // A tick in time ends the attempt at once, whatever is typed next.
    QTest::newRow("in time, 2 s") << qint64(7) << 2000.0 << true << 0 << true << "2"
                                  << "00";
}

void ChallengeClockTest::lateTick()
{
    QFETCH(qint64, sinceLastTick);
    QFETCH(double, tickGap);
    QFETCH(bool, keyWaiting);
    QFETCH(int, inputTaken);
    QFETCH(bool, ends);
    QFETCH(QString, gapSeconds);
    QFETCH(QString, gapHundredths);

    OpenScreen s;
    const double lastKey = s.StartThenType(700, "1\r");
    QVERIFY(lastKey > 0);
    QVERIFY(s.TickAt(lastKey + 10));
    QCOMPARE(s.Text("Label2"), "0");

    // The stall: the next tick comes late, with the key "2" typed meanwhile.
    if (keyWaiting)
        s.waitingInput = [&s] { s.Type("2"); };
    s.steadyMs += sinceLastTick;
    QVERIFY(s.TickAt(lastKey + tickGap));
    QCOMPARE(s.waitingInputTaken, inputTaken);
    QCOMPARE(s.Text("Label2"), gapSeconds);
    QCOMPARE(s.Text("Label11"), gapHundredths);
    const QString elapsed = QString::number(int((700 + tickGap) / 1000));
    const QString elapsedHundredths = QStringLiteral("%1").arg(int(700 + tickGap) % 1000 / 10, 2, 10, QLatin1Char('0'));
    QCOMPARE(s.Text("Label14"), elapsed);
    QCOMPARE(s.Text("Label13"), elapsedHundredths);
    if (ends) {
        QCOMPARE(s.Text("Label1"), Q(messages::kKeyGapEnding));
        QVERIFY(!s.Timer1()->isActive());
        QVERIFY(!s.Box()->isEnabled());
        // The best result: one number, in the elapsed time the tick before showed.
        QCOMPARE(s.Text("Label6"), "1");
        QCOMPARE(s.Text("Label21"), "0");
        QCOMPARE(s.Text("Label23"), "71");
    } else {
        QCOMPARE(s.Text("Label1"), QString());
        QVERIFY(s.Timer1()->isActive());
        QVERIFY(s.Box()->isEnabled());
        QCOMPARE(s.Box()->text(), keyWaiting ? "2" : "");
        QCOMPARE(s.Text("Label6"), QString());
    }
}

void ChallengeClockTest::timeOfDayEnding()
{
    OpenScreen s;
    s.clock.now = 24 * 3600 * 1000.0 - 1500; // 23:59:58.500
    QVERIFY(s.Open());
    s.Click("Command1");
    s.Type("1\r");
    QVERIFY(s.TickAt(24 * 3600 * 1000.0 - 260));
    QCOMPARE(s.Text("Label14"), "1");
    QCOMPARE(s.Text("Label13"), "24");

    QVERIFY(s.TickAt(120)); // 00:00:00.120, past midnight
    QCOMPARE(s.Text("Label1"), Q(messages::kTimeOfDayEnding));
    QCOMPARE(s.Text("Label13"), "00");
    QCOMPARE(s.Text("Label14"), "1");
    QCOMPARE(s.Text("Label9"), Q(messages::kRightMark));
    QVERIFY(!s.Timer1()->isActive());
    QVERIFY(!s.Box()->isEnabled());
    QVERIFY(!s.Button("Command1")->isEnabled());
    QVERIFY(s.Button("Command3")->isVisible());
    QVERIFY(s.Button("Command3")->isEnabled());
    // No result recorded, and Play again is offered without the focus: the
    // toolkit passed it on from the disabled box, past the then hidden Play
    // again, to Back.
    QCOMPARE(s.Text("Label6"), QString());
    QCOMPARE(s.Text("Label3"), QString());
    QCOMPARE(s.Focused(), s.Button("Command2"));
}

void ChallengeClockTest::playAgainLeavesTheReadyState()
{
    OpenScreen s;
    QVERIFY(s.Open());
    s.Click("Command1");
    s.clock.now += 800;
    s.Type("1\r2\r3\r");
    QVERIFY(s.TickAt(s.clock.now + 450));
    s.Type("\b");
    QCOMPARE(s.Text("Label6"), "3");
    const QString bestSeconds = s.Text("Label21");
    const QString bestHundredths = s.Text("Label23");
    QCOMPARE(bestHundredths, "25");

    s.Click("Command3");
    QCOMPARE(s.Text("Label1"), " ");
    QCOMPARE(s.Text("Label9"), QString());
    QCOMPARE(s.Text("Label4"), QString());
    QCOMPARE(s.Box()->text(), QString());
    QCOMPARE(s.Text("Label14"), "0");
    QCOMPARE(s.Text("Label13"), "00");
    QCOMPARE(s.Text("Label2"), "0");
    QCOMPARE(s.Text("Label11"), "00");
    QCOMPARE(s.Focused(), s.Button("Command1"));
    QVERIFY(s.Button("Command1")->isEnabled());
    QVERIFY(s.Button("Command3")->isVisible());
    QVERIFY(!s.Button("Command3")->isEnabled());
    QVERIFY(!s.Box()->isEnabled());
    QVERIFY(!s.Timer1()->isActive());
    QCOMPARE(s.Text("Label6"), "3");
    QCOMPARE(s.Text("Label21"), bestSeconds);
    QCOMPARE(s.Text("Label23"), bestHundredths);
    QCOMPARE(s.Text("Label3"), "0");

    // From Ready, Start leads to a new attempt that begins at 1 again.
    s.Click("Command1");
    QCOMPARE(s.Focused(), s.Box());
    s.Type("1\r");
    QCOMPARE(s.Text("Label4"), " 1");
}

// Enter clicks the focused button when it goes down; Space when it comes up.
void ChallengeClockTest::enterAndSpaceOnFocusedButtons()
{
    OpenScreen s;
    QVERIFY(s.Open());
    QWindow* window = s.Window()->windowHandle();
    QCOMPARE(s.Focused(), s.Button("Command1"));
    QTest::keyPress(window, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!s.Button("Command1")->isEnabled()); // Start ran on the press
    QCOMPARE(s.Focused(), s.Box());
    QTest::keyRelease(window, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(s.Box()->text(), QString());

    s.Type("x"); // non-digit ending: Play again has the focus
    QCOMPARE(s.Focused(), s.Button("Command3"));
    QTest::keyPress(window, Qt::Key_Space);
    QVERIFY(!s.Button("Command1")->isEnabled());
    QTest::keyRelease(window, Qt::Key_Space);
    QCOMPARE(s.Focused(), s.Button("Command1")); // Play again ran
    QVERIFY(s.Button("Command1")->isEnabled());

    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(s.Focused(), s.Box());
    QVERIFY(s.Timer1()->isActive());
}

ZORVICK_SCREEN_TEST_MAIN(ChallengeClockTest)
#include "tst_challenge_clock.moc"
