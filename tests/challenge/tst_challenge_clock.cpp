// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The two clocks of the challenge screen driven by the real Timer1, with a
// clock the test moves: the 2-second ending, input waiting behind a stall, the
// time-of-day ending, Play again and the buttons pressed from the keyboard.
#include "challenge/rules/challenge_messages.h"
#include "tests/challenge/screen_fixture.h"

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
    void waitingInputBeforeTheEnding_data();
    void waitingInputBeforeTheEnding();
    void stallBeforeTheFirstTick();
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
    QTest::addColumn<QString>("bestSeconds");    // the elapsed time of the tick before
    QTest::addColumn<QString>("elapsedSeconds"); // the elapsed time of the ending tick

    // The last key comes 300 ms after Start.
    QTest::newRow("exactly 2000 ms") << 1999.0 << 2000.0 << "2"
                                     << "00"
                                     << "2"
                                     << "2";
    QTest::newRow("a stalled screen") << 1500.0 << 3500.0 << "3"
                                      << "50"
                                      << "1"
                                      << "3";
}

void ChallengeClockTest::keyGapEnding()
{
    QFETCH(double, lastTickGap);
    QFETCH(double, endingGap);
    QFETCH(QString, gapSeconds);
    QFETCH(QString, gapHundredths);
    QFETCH(QString, bestSeconds);
    QFETCH(QString, elapsedSeconds);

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
    QCOMPARE(s.Text("Label21"), bestSeconds);
    QCOMPARE(s.Text("Label14"), elapsedSeconds);
}

void ChallengeClockTest::waitingInputBeforeTheEnding_data()
{
    QTest::addColumn<double>("tickBefore"); // the tick before, from the last key
    QTest::addColumn<double>("tickGap");    // the tick that would end the attempt
    QTest::addColumn<QString>("waiting");   // keys typed meanwhile, judged by the intake
    QTest::addColumn<int>("inputTaken");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("gapSeconds");
    QTest::addColumn<QString>("gapHundredths");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("elapsedHundredths");

    const QString keyGap = Q(messages::kKeyGapEnding);
    // The intake takes 30 ms before the waiting key is judged and 20 ms after it.
    // No key came: the tick ends the attempt with its own stamp, 700 + 2300 ms after Start.
    QTest::newRow("a long stall, nothing waiting") << 10.0 << 2300.0 << "" << 1 << keyGap << ""
                                                   << "2"
                                                   << "30"
                                                   << "3"
                                                   << "00";
    QTest::newRow("exactly 2 s, nothing waiting") << 1995.0 << 2000.0 << "" << 1 << keyGap << ""
                                                  << "2"
                                                  << "00"
                                                  << "2"
                                                  << "70";
    // A key typed during the stall was waiting behind the tick: it is judged first, and the
    // tick then runs as of now, 20 ms after the key.
    QTest::newRow("a long stall, a key waiting") << 10.0 << 2300.0 << "2" << 1 << QString() << "2"
                                                 << "0"
                                                 << "02"
                                                 << "3"
                                                 << "05";
    // A stall of 70 ms across the mark: as short as a busy moment, yet the key counts.
    QTest::newRow("a 70 ms stall at the mark, a key waiting") << 1950.0 << 2020.0 << "2" << 1 << QString() << "2"
                                                              << "0"
                                                              << "02"
                                                              << "2"
                                                              << "77";
    // The waiting key itself ends the attempt: its ending stands, the clocks keep the
    // tick before.
    QTest::newRow("a waiting key that ends the attempt")
        << 10.0 << 2300.0 << "x" << 1 << Q(messages::kNonDigitEnding) << ""
        << "0"
        << "01"
        << "0"
        << "71";
    // A tick that ends nothing looks for no input.
    QTest::newRow("within 2 s") << 10.0 << 1500.0 << "" << 0 << QString() << ""
                                << "1"
                                << "50"
                                << "2"
                                << "20";
}

void ChallengeClockTest::waitingInputBeforeTheEnding()
{
    QFETCH(double, tickBefore);
    QFETCH(double, tickGap);
    QFETCH(QString, waiting);
    QFETCH(int, inputTaken);
    QFETCH(QString, message);
    QFETCH(QString, box);
    QFETCH(QString, gapSeconds);
    QFETCH(QString, gapHundredths);
    QFETCH(QString, elapsed);
    QFETCH(QString, elapsedHundredths);

    OpenScreen s;
    const double lastKey = s.StartThenType(700, "1\r");
    QVERIFY(lastKey > 0);
    QVERIFY(s.TickAt(lastKey + tickBefore));
    QCOMPARE(s.Text("Label1"), QString());

    // The intake takes time of its own, so a tick that kept its first stamp after a key
    // was judged would show a negative key gap.
    s.waitingInput = [&s, waiting] {
        s.clock.now += 30;
        s.Type(waiting);
        s.clock.now += 20;
    };
    QVERIFY(s.TickAt(lastKey + tickGap));
    QCOMPARE(s.waitingInputTaken, inputTaken);
    QCOMPARE(s.Text("Label1"), message);
    QCOMPARE(s.Box()->text(), box);
    QCOMPARE(s.Text("Label2"), gapSeconds);
    QCOMPARE(s.Text("Label11"), gapHundredths);
    QCOMPARE(s.Text("Label14"), elapsed);
    QCOMPARE(s.Text("Label13"), elapsedHundredths);
    QCOMPARE(s.Timer1()->isActive(), message.isEmpty());
    QCOMPARE(s.Box()->isEnabled(), message.isEmpty());
    if (message == Q(messages::kKeyGapEnding)) {
        // The best result: one number, in the elapsed time the tick before showed.
        QCOMPARE(s.Text("Label6"), "1");
        QCOMPARE(s.Text("Label21"), tickBefore > 1000 ? "2" : "0");
        QCOMPARE(s.Text("Label23"), tickBefore > 1000 ? "70" : "71");
    }
}

// Start, and the program busy before Timer1's first tick while the pupil types "1": the
// first tick comes 2.5 s after Start, and the key that waited behind it is judged first.
void ChallengeClockTest::stallBeforeTheFirstTick()
{
    OpenScreen s;
    QVERIFY(s.Open());
    const double start = s.clock.now;
    s.Click("Command1");
    s.waitingInput = [&s, start] {
        s.clock.now = start + 2530;
        s.Type("1");
        s.clock.now = start + 2550;
    };
    QVERIFY(s.TickAt(start + 2500));
    QCOMPARE(s.waitingInputTaken, 1);
    QCOMPARE(s.Text("Label1"), QString());
    QCOMPARE(s.Box()->text(), "1");
    QCOMPARE(s.Text("Label2"), "0");
    QCOMPARE(s.Text("Label11"), "02");
    QCOMPARE(s.Text("Label14"), "2");
    QCOMPARE(s.Text("Label13"), "55");
    QVERIFY(s.Timer1()->isActive());
    // Without another key, the 2-second rule still ends the attempt.
    s.waitingInput = nullptr;
    QVERIFY(s.TickAt(start + 4530));
    QCOMPARE(s.Text("Label1"), Q(messages::kKeyGapEnding));
    QCOMPARE(s.waitingInputTaken, 2);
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
