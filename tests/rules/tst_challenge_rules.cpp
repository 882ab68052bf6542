// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/challenge_messages.h"
#include "tests/rules/typing_session.h"

#include <QTest>

#include <string>

using namespace zorvick;

// Plays counting attempts against the challenge rules through a TypingSession and checks the
// labels, enabled controls, focus and variables that result. The usual path is Load, Start, typed
// numbers each closed by Enter, ticks of a clock the test sets itself, an ending, and PlayAgain
// before the next Start. ExpectedNumber carries the count: it is the next number to type while an
// attempt runs, and an ending that records a result lowers it by one, to the score. Times are
// milliseconds since midnight, so several cases set the session's clock to a chosen time of day
// first.
Q_DECLARE_METATYPE(zorvick::Control)

namespace {

// Reads the text as UTF-8, which marks such as "√" and the Chinese name need in order to compare
// equal as QString.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Each number is followed by the carriage return that stands for Enter: 1 to 3 gives "1\r2\r3\r".
// When last is below first the result is empty, which is how PlayAttempt plays a score of 0.
std::string NumbersFrom(long first, long last)
{
    std::string keys;
    for (long n = first; n <= last; ++n)
        keys += std::to_string(n) + "\r";
    return keys;
}

// Plays one attempt that scores `score` with the elapsed clock showing
// `elapsedMs` at its last tick, ended by Enter on an empty box.
void PlayAttempt(TypingSession& s, long score, double elapsedMs)
{
    const double start = s.now;
    s.Start();
    // The keys come 10 ms before the tick, so the tick sees a key gap of 10 ms however long the
    // attempt is. With score 0 no key is typed and the gap runs from Start, so elapsedMs must then
    // stay below 2000 or the tick itself ends the attempt.
    s.now = start + elapsedMs - 10;
    s.Type(NumbersFrom(1, score), 0);
    s.Tick(start + elapsedMs);
    // The last right number has emptied the box, and an empty box never counts as a right number,
    // so this Enter ends the attempt without adding to the score.
    s.Type("\r", 0);
}

} // namespace

class ChallengeRulesTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsDesignClocksAndBlankResults();
    void reloadRestoresControlsButKeepsTimes();
    void startArmsTheAttempt();
    void rightNumbers_data();
    void rightNumbers();
    void lastNumberShownForEveryRightNumber_data();
    void lastNumberShownForEveryRightNumber();
    void digitClearsMarkAndEnterTwiceIsWrong();
    void enterJudgesTheTextTheBoxHolds();
    void hugeNumbersAreJudgedExactly();
    void keyEndings_data();
    void keyEndings();
    void endingFocusWhenPlayAgainIsDisabled();
    void playAgainPreparesTheNextStart();
    void keyGap_data();
    void keyGap();
    void lateTickEndsTheAttempt();
    void keyGapEndingRecordsTheTickBefore();
    void elapsedClock_data();
    void elapsedClock();
    void midnightEndsWithoutResult();
    void midnightFocusStaysWherePassed();
    void firstScores_data();
    void firstScores();
    void gradeOfNewBest_data();
    void gradeOfNewBest();
    void equalScoreKeepsShorterDuration_data();
    void equalScoreKeepsShorterDuration();
    void lowerScoreChangesNothing();
    void newBestWithLongerDurationReplacesAll();
    void keysBeforeStartCount();
    void keysBeforeStartPastTwoHundred();
    void keysBeforeFirstStartCountFromMidnight();
    void backspaceFlagSkipsKeyGapAfterReload();
    void ticksDoNothingWhileTimerOff();
};

void ChallengeRulesTest::loadShowsDesignClocksAndBlankResults()
{
    TypingSession s;
    s.Load("小明");
    const ChallengeView& v = s.View();
    QCOMPARE(Q(v.caption), QString("Zorvick"));
    QCOMPARE(Q(v[Label::Label7]), QString("Zorvick"));
    QCOMPARE(Q(v[Label::Label8]), QString("小明"));
    // The clock labels start with different texts: this one keeps "0999" until a tick or PlayAgain
    // replaces it. PlayAgain sets "0" instead, so the two blank states are not interchangeable.
    QCOMPARE(Q(v[Label::Label14]), QString("0999"));
    QCOMPARE(Q(v[Label::Label13]), QString("00"));
    QCOMPARE(Q(v[Label::Label2]), QString("0"));
    QCOMPARE(Q(v[Label::Label11]), QString("00"));
    // A single space, not an empty text; Start is what empties this label.
    QCOMPARE(Q(v[Label::Label1]), QString(" "));
    for (Label blank : {Label::Label3, Label::Label4, Label::Label6, Label::Label9, Label::Label15, Label::Label17,
                        Label::Label21, Label::Label23})
        QVERIFY2(v[blank].empty(), v[blank].c_str());
    QVERIFY(s.box.empty());
    // The box accepts keys before the first Start, unlike after PlayAgain, where it stays disabled
    // until Start. The keysBeforeStart cases below depend on this.
    QVERIFY(v.text1Enabled);
    QVERIFY(v.command1Enabled);
    QVERIFY(!v.command3Visible);
    QVERIFY(!v.timerOn);
    QCOMPARE(v.focus, Control::Command1);
    QCOMPARE(s.Vars().ExpectedNumber, 0);
    QCOMPARE(s.Vars().BestCount, 0);
}

// Load resets what is seen, the best score and the expected number, but it keeps StartTime,
// LastKeyTime and BackspaceEnded from the attempt before. backspaceFlagSkipsKeyGapAfterReload
// shows what follows from that.
void ChallengeRulesTest::reloadRestoresControlsButKeepsTimes()
{
    TypingSession s;
    s.Load("A");
    s.Start();
    const double start = s.now;
    s.Type("1\r2\r");
    s.TickAfter(50);
    // Backspace ends the attempt and is the one ending that sets BackspaceEnded, so the reload has
    // a flag to keep.
    s.Type("\b");
    const ChallengeVariables before = s.Vars();
    QCOMPARE(before.BackspaceEnded, 1);
    QCOMPARE(s.Text(Label::Label6), std::string("2"));

    s.Load("B"); // Back, then Enter again
    // A session that has never played serves as the pattern for the whole view. It is loaded with
    // the same name because the view shows that name.
    TypingSession fresh;
    fresh.Load("B");
    QVERIFY(s.View() == fresh.View());
    QCOMPARE(s.Vars().StartTime, start);
    QCOMPARE(s.Vars().LastKeyTime, before.LastKeyTime);
    QCOMPARE(s.Vars().BackspaceEnded, 1);
    QCOMPARE(s.Vars().BestCount, 0);
    QCOMPARE(s.Vars().ExpectedNumber, 0);
}

void ChallengeRulesTest::startArmsTheAttempt()
{
    TypingSession s;
    s.Load();
    // Text left in the box has to be gone after Start, or the first digit typed would be appended
    // to it.
    s.box = "55";
    s.now = 1234;
    s.Start();
    const ChallengeView& v = s.View();
    QCOMPARE(s.Vars().ExpectedNumber, 1);
    QCOMPARE(s.Vars().StartTime, 1234.0);
    // Start also counts as the last key, so the key-gap limit runs from here even if nothing is
    // typed.
    QCOMPARE(s.Vars().LastKeyTime, 1234.0);
    QVERIFY(s.box.empty());
    QVERIFY(v.text1Enabled);
    QVERIFY(!v.command1Enabled);
    QVERIFY(v[Label::Label1].empty());
    QVERIFY(v.timerOn);
    QCOMPARE(v.focus, Control::Text1);
}

// Leading zeros do not matter to the comparison, and Label4 shows the number rather than the typed
// text: "001" appears as " 1".
void ChallengeRulesTest::rightNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lastNumber");
    QTest::newRow("1") << "1"
                       << " 1";
    QTest::newRow("01") << "01"
                        << " 1";
    QTest::newRow("001") << "001"
                         << " 1";
}

void ChallengeRulesTest::rightNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, lastNumber);
    TypingSession s;
    s.Load();
    s.Start();
    s.Type(typed.toStdString() + "\r");
    QCOMPARE(Q(s.Text(Label::Label9)), QString("√"));
    QCOMPARE(Q(s.Text(Label::Label4)), lastNumber);
    // An accepted number moves the expected one from 1 to 2 and empties the box for the next
    // number.
    QCOMPARE(s.Vars().ExpectedNumber, 2);
    QVERIFY(s.box.empty());
    QVERIFY(s.View().text1Enabled);
    QVERIFY(s.View().timerOn);
    QVERIFY(s.Text(Label::Label1).empty());
}

// Below 1000 the number is shown whole after one space; from 1000 on only the last four digits
// remain, so 12345 shows "2345" and 10000 shows "0000". The rows sit on both sides of each change
// of length.
void ChallengeRulesTest::lastNumberShownForEveryRightNumber_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1") << 1 << " 1";
    QTest::newRow("9") << 9 << " 9";
    QTest::newRow("10") << 10 << " 10";
    QTest::newRow("99") << 99 << " 99";
    QTest::newRow("100") << 100 << " 100";
    QTest::newRow("999") << 999 << " 999";
    QTest::newRow("1000") << 1000 << "1000";
    QTest::newRow("9999") << 9999 << "9999";
    QTest::newRow("10000") << 10000 << "0000";
    QTest::newRow("10001") << 10001 << "0001";
    QTest::newRow("12345") << 12345 << "2345";
}

void ChallengeRulesTest::lastNumberShownForEveryRightNumber()
{
    QFETCH(int, last);
    QFETCH(QString, shown);
    TypingSession s;
    s.Load();
    s.Start();
    // Every number has to be typed in turn, since a skipped one would be wrong and end the
    // attempt. The 0 keeps the clock still between keys.
    for (int n = 1; n <= last; ++n)
        s.Type(std::to_string(n) + "\r", 0);
    QCOMPARE(Q(s.Text(Label::Label4)), shown);
    // The label loses digits but the count does not: after 12345 the next expected number is
    // 12346.
    QCOMPARE(s.Vars().ExpectedNumber, std::int64_t{last} + 1);
    QVERIFY(s.View().text1Enabled);
}

void ChallengeRulesTest::digitClearsMarkAndEnterTwiceIsWrong()
{
    TypingSession s;
    s.Load();
    s.Start();
    s.Type("1\r");
    QCOMPARE(Q(s.Text(Label::Label9)), QString("√"));
    s.Type("2");
    QVERIFY(s.Text(Label::Label9).empty());
    QCOMPARE(s.box, std::string("2"));
    // The first Enter accepts 2 and empties the box. The second judges an empty box, which is
    // wrong even though no digit was mistyped.
    s.Type("\r\r");
    QCOMPARE(Q(s.Text(Label::Label1)), QString(messages::kWrongNumberEnding));
    QCOMPARE(Q(s.Text(Label::Label9)), QString("×"));
    QCOMPARE(s.Vars().ExpectedNumber, 2); // scored: two right numbers
}

// The text in the box decides, not the keys seen so far: "12" was typed, yet the box holds "1"
// when Enter comes, and 1 is right.
void ChallengeRulesTest::enterJudgesTheTextTheBoxHolds()
{
    TypingSession s;
    s.Load();
    s.Start();
    s.Type("12");
    s.box = "1"; // the Delete key removed the "2"; no character was judged for it
    s.Type("\r");
    QCOMPARE(Q(s.Text(Label::Label9)), QString("√"));
    QCOMPARE(s.Vars().ExpectedNumber, 2);
}

void ChallengeRulesTest::hugeNumbersAreJudgedExactly()
{
    TypingSession s;
    s.Load();
    s.Start();
    // A thousand digits fit no built-in integer type, so the comparison must neither overflow nor
    // be cut short.
    s.Type(std::string(1000, '9'));
    s.Type("\r");
    QCOMPARE(Q(s.Text(Label::Label1)), QString(messages::kWrongNumberEnding));
    // The ending takes one from the expected number: 1 - 1 = 0.
    QCOMPARE(s.Vars().ExpectedNumber, 0); // 1 expected, nothing right

    TypingSession wrap; // 65537 wraps to 1 in 16 bits; it must not count as 1
    wrap.Load();
    wrap.Start();
    wrap.Type("65537\r");
    QCOMPARE(Q(wrap.Text(Label::Label9)), QString("×"));
}

// The rows differ in three ways. Backspace and a wrong number show the cross, while a non-digit
// key leaves the mark empty; Enter alone is not cancelled; and Backspace alone sets
// BackspaceEnded.
void ChallengeRulesTest::keyEndings_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("command1Enabled");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("backspaceEnded");

    const QString wrong = messages::kWrongNumberEnding;
    const QString nonDigit = messages::kNonDigitEnding;
    QTest::newRow("Backspace") << 8 << "×" << false << QString(messages::kBackspaceEnding) << true << 1;
    QTest::newRow("wrong number") << 13 << "×" << false << wrong << false << 0;
    QTest::newRow("letter") << int('a') << "" << false << nonDigit << true << 0;
    QTest::newRow("space") << int(' ') << "" << false << nonDigit << true << 0;
    QTest::newRow("minus") << int('-') << "" << false << nonDigit << true << 0;
    QTest::newRow("point") << int('.') << "" << false << nonDigit << true << 0;
    QTest::newRow("Escape") << 27 << "" << false << nonDigit << true << 0;
    QTest::newRow("Ctrl+V") << 22 << "" << false << nonDigit << true << 0;
    QTest::newRow("Chinese character") << 0x4E00 << "" << false << nonDigit << true << 0;
}

// The three key endings side by side. Command1 is disabled by Start already;
// the wrong-number ending disables it again, the others leave it.
void ChallengeRulesTest::keyEndings()
{
    QFETCH(int, code);
    QFETCH(QString, mark);
    QFETCH(bool, command1Enabled);
    QFETCH(QString, message);
    QFETCH(bool, cancelled);
    QFETCH(int, backspaceEnded);

    TypingSession s;
    s.Load();
    s.Start();
    // Three right numbers bring the expected number to 4, so a single recorded result makes it 3
    // and a second one would make it 2.
    s.Type("1\r2\r3\r");
    s.TickAfter(30);
    // Enter needs a wrong number to end the attempt, hence 7 where 4 is expected. The other keys
    // end it in the middle of the right number 4. The digit also clears the check mark left by 3,
    // which is why the non-digit rows expect an empty mark.
    s.Type(code == 13 ? "7" : "4");
    // Key is used here rather than Type because its BoxEffects tell whether the key was cancelled.
    const BoxEffects effects = s.Key(code);
    const ChallengeView& v = s.View();
    QCOMPARE(Q(v[Label::Label9]), mark);
    QVERIFY(!v.text1Enabled);
    QVERIFY(!v.timerOn);
    QCOMPARE(v.command1Enabled, command1Enabled);
    QVERIFY(v.command3Visible);
    QVERIFY(v.command3Enabled);
    QCOMPARE(v.focus, Control::Command3);
    QCOMPARE(Q(v[Label::Label1]), message);
    QCOMPARE(effects.keyCancelled, cancelled);
    QCOMPARE(s.Vars().BackspaceEnded, backspaceEnded);
    // ShowResult ran exactly once: three right numbers score 3.
    QCOMPARE(s.Vars().ExpectedNumber, 3);
    QCOMPARE(Q(v[Label::Label6]), QString("3"));
    // The ending leaves the box as it was: neither the cancelled key nor Enter changes the digit
    // in it. PlayAgain is what empties it.
    QCOMPARE(s.box, std::string(code == 13 ? "7" : "4"));
}

void ChallengeRulesTest::endingFocusWhenPlayAgainIsDisabled()
{
    // After Play again Command3 is visible but disabled; an ending passes the
    // focus from the box over it to Back, then gives it to Play again.
    TypingSession s;
    s.Load();
    s.Start();
    s.Type("x");
    // This leaves Command3 visible but disabled, a state that a first attempt after Load cannot
    // have, because Command3 is still hidden then.
    s.PlayAgain();
    s.Start();
    QCOMPARE(s.View().focus, Control::Text1);
    s.Type("\b");
    QCOMPARE(s.View().focus, Control::Command3);
}

// PlayAgain clears the marks, the box and the clocks but keeps the best score and its grade. It
// does not start anything: the box and the timer stay off until Start.
void ChallengeRulesTest::playAgainPreparesTheNextStart()
{
    TypingSession s;
    s.Load();
    s.Start();
    s.Type("1\r2\r");
    s.TickAfter(500);
    s.Type("x");
    // Kept as a copy from before PlayAgain, so the later comparison shows that the grade was left
    // alone.
    const std::string grade = s.Text(Label::Label3);
    s.PlayAgain();
    const ChallengeView& v = s.View();
    QCOMPARE(Q(v[Label::Label1]), QString(" "));
    QVERIFY(v[Label::Label9].empty());
    QVERIFY(v[Label::Label4].empty());
    QVERIFY(s.box.empty());
    QCOMPARE(Q(v[Label::Label2]), QString("0"));
    QCOMPARE(Q(v[Label::Label11]), QString("00"));
    QCOMPARE(Q(v[Label::Label14]), QString("0"));
    QCOMPARE(Q(v[Label::Label13]), QString("00"));
    QVERIFY(v.command1Enabled);
    QCOMPARE(v.focus, Control::Command1);
    QVERIFY(v.command3Visible);
    QVERIFY(!v.command3Enabled);
    QVERIFY(!v.text1Enabled);
    QVERIFY(!v.timerOn);
    QCOMPARE(Q(v[Label::Label6]), QString("2"));
    QCOMPARE(v[Label::Label3], grade);
    // The expected number must return to 0, because Start then raises it to 1. Left at the old
    // score of 2, it would make the next attempt begin at the wrong number.
    QCOMPARE(s.Vars().ExpectedNumber, 0);
    s.Start();
    QCOMPARE(s.Vars().ExpectedNumber, 1);
    QVERIFY(s.View().text1Enabled);
    QCOMPARE(s.View().focus, Control::Text1);
}

// The limit includes its own value: 1999 ms goes on and 2000 ms ends. The shown hundredths round
// half to even without a carry into the seconds, so 1999 ms reads "1" and "00", and 12345 ms gives
// 34.5, which becomes "34".
void ChallengeRulesTest::keyGap_data()
{
    QTest::addColumn<double>("gapMs");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("hundredths");
    QTest::addColumn<bool>("ended");
    QTest::newRow("1999 ms") << 1999.0 << "1"
                             << "00" << false;
    QTest::newRow("2000 ms") << 2000.0 << "2"
                             << "00" << true;
    QTest::newRow("1500 ms") << 1500.0 << "1"
                             << "50" << false;
    QTest::newRow("12345 ms") << 12345.0 << "12"
                              << "34" << true;
}

void ChallengeRulesTest::keyGap()
{
    QFETCH(double, gapMs);
    QFETCH(QString, seconds);
    QFETCH(QString, hundredths);
    QFETCH(bool, ended);
    TypingSession s;
    s.Load();
    s.Start();
    s.Type("1\r");
    // The screen asks before a late tick whether it would end the attempt.
    QCOMPARE(s.rules.TickEndsOnKeyGap(s.now + gapMs), ended);
    // TickEndsOnKeyGap has to be asked before this tick with the same time; once the tick has
    // ended the attempt, the answer is false.
    s.TickAfter(gapMs);
    QCOMPARE(Q(s.Text(Label::Label2)), seconds);
    QCOMPARE(Q(s.Text(Label::Label11)), hundredths);
    QCOMPARE(!s.View().timerOn, ended);
    if (ended) {
        QVERIFY(!s.rules.TickEndsOnKeyGap(s.now + gapMs)); // nothing more to end
        QCOMPARE(Q(s.Text(Label::Label1)), QString(messages::kKeyGapEnding));
        QVERIFY(s.Text(Label::Label9).empty());
        QVERIFY(!s.View().text1Enabled);
        QCOMPARE(s.View().focus, Control::Command3);
        // One right number had raised the expected number to 2, and the ending lowers it to the
        // score of 1.
        QCOMPARE(s.Vars().ExpectedNumber, 1);
    }
}

void ChallengeRulesTest::lateTickEndsTheAttempt()
{
    TypingSession s;
    s.Load();
    s.Start();
    const double start = s.now;
    // No key is typed in this case, so both ticks measure the gap from Start: 1500 ms is within
    // the limit.
    s.Tick(start + 1500);
    QVERIFY(s.View().timerOn);
    // The gap jumps from 1500 to 3500 ms without ever being 2000, so the rule has to test for at
    // least the limit, not for equality. The label shows the real gap, 3.50 seconds.
    s.Tick(start + 3500); // a stalled screen: the next tick comes late
    QVERIFY(!s.View().timerOn);
    QCOMPARE(Q(s.Text(Label::Label1)), QString(messages::kKeyGapEnding));
    QCOMPARE(Q(s.Text(Label::Label2)), QString("3"));
    QCOMPARE(Q(s.Text(Label::Label11)), QString("50"));
}

// The recorded duration is what the clock showed before the ending tick. Advancing the clock
// before recording the result would store 6.00 seconds here instead of 5.99.
void ChallengeRulesTest::keyGapEndingRecordsTheTickBefore()
{
    TypingSession s;
    s.Load();
    s.Start();
    const double start = s.now;
    s.now = start + 4000;
    s.Type("1\r2\r3\r", 0);
    // The keys came at 4000 ms, so this tick sees a gap of 1990 ms, just inside the limit, and
    // sets the clock to 5.99 seconds.
    s.Tick(start + 5990);
    s.Tick(s.Vars().LastKeyTime + 2000);
    QCOMPARE(Q(s.Text(Label::Label6)), QString("3"));
    QCOMPARE(Q(s.Text(Label::Label21)), QString("5"));
    QCOMPARE(Q(s.Text(Label::Label23)), QString("99"));
    QCOMPARE(Q(s.Text(Label::Label14)), QString("6")); // the ending tick advanced the clock once more
    QCOMPARE(Q(s.Text(Label::Label13)), QString("00"));
}

// Hundredths are rounded but never carried: 1996 ms leaves 996 ms past the second, which rounds to
// 100 and shows "00" beside "1". The seconds are not split into minutes or hours, so ten hours
// show as 36000.
void ChallengeRulesTest::elapsedClock_data()
{
    QTest::addColumn<double>("elapsedMs");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("hundredths");
    QTest::newRow("4 ms") << 4.0 << "0"
                          << "00";
    QTest::newRow("6 ms") << 6.0 << "0"
                          << "01";
    QTest::newRow("1996 ms") << 1996.0 << "1"
                             << "00";
    QTest::newRow("125.340 s") << 125340.0 << "125"
                               << "34";
    QTest::newRow("10 hours") << 36000000.0 << "36000"
                              << "00";
}

void ChallengeRulesTest::elapsedClock()
{
    QFETCH(double, elapsedMs);
    QFETCH(QString, seconds);
    QFETCH(QString, hundredths);
    TypingSession s;
    // Starting at 0 makes the time of day equal to the elapsed time, so elapsedMs can be given to
    // Tick unchanged.
    s.now = 0;
    s.Load();
    s.Start();
    // The key comes 1 ms before the tick. Without it the rows of two minutes and ten hours would
    // end on the key gap.
    s.now = elapsedMs - 1;
    s.Type("1", 0); // keep the key gap short
    s.Tick(elapsedMs);
    QCOMPARE(Q(s.Text(Label::Label14)), seconds);
    QCOMPARE(Q(s.Text(Label::Label13)), hundredths);
    QVERIFY(s.View().timerOn);
}

void ChallengeRulesTest::midnightEndsWithoutResult()
{
    TypingSession s;
    s.now = 86399000; // 23:59:59.000
    s.Load();
    s.Start();
    // Four keys 200 ms apart put the last one at 86399800, which gives the gap of -86399797 ms
    // named below.
    s.Type("1\r2\r", 200);
    s.Tick(86399900);
    QCOMPARE(Q(s.Text(Label::Label14)), QString("0"));
    // The time of day has gone back to 3, so the elapsed time is 3 - 86399000 = -86398997 ms. That
    // would be -86399 whole seconds, but Label14 must still show "0".
    s.Tick(3); // 00:00:00.003
    const ChallengeView& v = s.View();
    QCOMPARE(Q(v[Label::Label1]), QString(messages::kTimeOfDayEnding));
    QCOMPARE(Q(v[Label::Label13]), QString("00"));
    QCOMPARE(Q(v[Label::Label14]), QString("0"));
    QCOMPARE(Q(v[Label::Label9]), QString("√"));
    QVERIFY(!v.text1Enabled);
    QVERIFY(!v.timerOn);
    QVERIFY(!v.command1Enabled);
    QVERIFY(v.command3Visible);
    QVERIFY(v.command3Enabled);
    QVERIFY(v[Label::Label6].empty()); // no result recorded
    // Still 3, the next number to type: this ending records no result, so nothing is taken off,
    // unlike the key endings.
    QCOMPARE(s.Vars().ExpectedNumber, 3);
    // In that tick the key gap (-86399797 ms) shows the last digits of the
    // negative values: -86400 seconds and -80 hundredths.
    QCOMPARE(Q(v[Label::Label2]), QString("0"));
    QCOMPARE(Q(v[Label::Label11]), QString("00"));
}

void ChallengeRulesTest::midnightFocusStaysWherePassed()
{
    TypingSession s;
    s.now = 86399000;
    s.Load();
    s.Start();
    QCOMPARE(s.View().focus, Control::Text1);
    // 10 lies far below the start time, so this first tick already runs into the time-of-day
    // ending.
    s.Tick(10);
    // The box lost the focus to Back (Play again was still hidden), and
    // showing Play again afterwards does not take it.
    QCOMPARE(s.View().focus, Control::Command2);
}

// A score of 0 fills in only the best score; duration and grade stay empty. For 57 in 34050 ms,
// the 50 ms past the second are 5 hundredths, shown as "05", and the grade is 0.
void ChallengeRulesTest::firstScores_data()
{
    QTest::addColumn<long>("score");
    QTest::addColumn<double>("elapsedMs");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("hundredths");
    QTest::addColumn<QString>("grade");
    QTest::newRow("score 0") << 0L << 1500.0 << "0"
                             << ""
                             << ""
                             << "";
    QTest::newRow("score 57") << 57L << 34050.0 << "57"
                              << "34"
                              << "05"
                              << "0";
}

void ChallengeRulesTest::firstScores()
{
    QFETCH(long, score);
    QFETCH(double, elapsedMs);
    QFETCH(QString, best);
    QFETCH(QString, seconds);
    QFETCH(QString, hundredths);
    QFETCH(QString, grade);
    TypingSession s;
    s.Load();
    PlayAttempt(s, score, elapsedMs);
    QCOMPARE(Q(s.Text(Label::Label6)), best);
    QCOMPARE(Q(s.Text(Label::Label21)), seconds);
    QCOMPARE(Q(s.Text(Label::Label23)), hundredths);
    QCOMPARE(Q(s.Text(Label::Label3)), grade);
    QCOMPARE(s.Vars().BestCount, score);
}

// The grade is the number of whole hundreds in the score, held at 10: 999 gives 9, and 2500 gives
// 10 rather than 25. 40000 does not fit a signed 16-bit integer and must still be stored whole.
void ChallengeRulesTest::gradeOfNewBest_data()
{
    QTest::addColumn<long>("score");
    QTest::addColumn<QString>("grade");
    QTest::newRow("99") << 99L << "0";
    QTest::newRow("100") << 100L << "1";
    QTest::newRow("999") << 999L << "9";
    QTest::newRow("1000") << 1000L << "10";
    QTest::newRow("1001") << 1001L << "10";
    QTest::newRow("2500") << 2500L << "10";
    QTest::newRow("40000 keeps its exact value") << 40000L << "10";
}

void ChallengeRulesTest::gradeOfNewBest()
{
    QFETCH(long, score);
    QFETCH(QString, grade);
    TypingSession s;
    s.Load();
    s.Start();
    s.Type(NumbersFrom(1, score), 0);
    // The box is empty here, so the letter ends the attempt right after the last right number and
    // the score equals that number.
    s.Type("x");
    QCOMPARE(Q(s.Text(Label::Label3)), grade);
    QCOMPARE(Q(s.Text(Label::Label6)), QString::number(score));
    QCOMPARE(s.Vars().BestCount, score);
}

void ChallengeRulesTest::equalScoreKeepsShorterDuration_data()
{
    QTest::addColumn<double>("bestMs");
    QTest::addColumn<double>("attemptMs");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("hundredths");
    QTest::newRow("10.20 then 9.50: shorter") << 10200.0 << 9500.0 << "9"
                                              << "50";
    QTest::newRow("12.45 then 12.30: shorter") << 12450.0 << 12300.0 << "12"
                                               << "30";
    QTest::newRow("12.45 then 12.45: kept") << 12450.0 << 12450.0 << "12"
                                            << "45";
    QTest::newRow("12.45 then 12.50: kept") << 12450.0 << 12500.0 << "12"
                                            << "45";
    QTest::newRow("9.50 then 10.20: kept") << 9500.0 << 10200.0 << "9"
                                           << "50";
}

void ChallengeRulesTest::equalScoreKeepsShorterDuration()
{
    QFETCH(double, bestMs);
    QFETCH(double, attemptMs);
    QFETCH(QString, seconds);
    QFETCH(QString, hundredths);
    TypingSession s;
    s.Load();
    PlayAttempt(s, 5, bestMs);
    // Needed between the attempts: it sets the expected number back to 0 for the next Start while
    // the best score and its duration stay.
    s.PlayAgain();
    PlayAttempt(s, 5, attemptMs);
    QCOMPARE(Q(s.Text(Label::Label6)), QString("5"));
    QCOMPARE(Q(s.Text(Label::Label21)), seconds);
    QCOMPARE(Q(s.Text(Label::Label23)), hundredths);
}

void ChallengeRulesTest::lowerScoreChangesNothing()
{
    TypingSession s;
    s.Load();
    PlayAttempt(s, 120, 30000);
    // Held by value, so the second attempt cannot change what it is compared with.
    const ChallengeView before = s.View();
    s.PlayAgain();
    // Much faster than the best attempt, to show that a short duration counts for nothing when the
    // score is lower.
    PlayAttempt(s, 7, 2000);
    for (Label l : {Label::Label6, Label::Label21, Label::Label23, Label::Label3})
        QCOMPARE(s.View()[l], before[l]);
    QCOMPARE(s.Vars().BestCount, 120);
    // The expected number holds the score of the attempt just ended, even when BestCount keeps an
    // older one.
    QCOMPARE(s.Vars().ExpectedNumber, 7);
}

void ChallengeRulesTest::newBestWithLongerDurationReplacesAll()
{
    TypingSession s;
    s.Load();
    PlayAttempt(s, 99, 20000);
    s.PlayAgain();
    // The duration goes from 20.00 to 45.67 seconds. A higher score replaces it all the same, and
    // the grade rises from 0 to 1.
    PlayAttempt(s, 150, 45670);
    QCOMPARE(Q(s.Text(Label::Label6)), QString("150"));
    QCOMPARE(Q(s.Text(Label::Label21)), QString("45"));
    QCOMPARE(Q(s.Text(Label::Label23)), QString("67"));
    QCOMPARE(Q(s.Text(Label::Label3)), QString("1"));
}

void ChallengeRulesTest::keysBeforeStartCount()
{
    TypingSession s;
    s.Load();
    s.rules.FocusMovedTo(Control::Text1);
    // After Load the expected number is 0, so counting before Start begins with 0. These three
    // numbers raise it to 3 and also switch the timer on.
    s.Type("0\r1\r2\r");
    QVERIFY(s.View().timerOn);
    QVERIFY(s.View().command1Enabled);
    s.Start();
    // Start adds one instead of setting 1: the 3 reached above becomes 4, so 3 is never asked for.
    QCOMPARE(s.Vars().ExpectedNumber, 4);
    s.Type("4\r");
    QCOMPARE(Q(s.Text(Label::Label9)), QString("√"));

    TypingSession none; // an ending before any right number scores -1 and shows nothing
    none.Load();
    none.Type("x");
    // The expected number was still 0, and the ending takes one off without stopping at zero.
    QCOMPARE(none.Vars().ExpectedNumber, -1);
    QVERIFY(none.Text(Label::Label6).empty());
    QVERIFY(none.Text(Label::Label3).empty());
    QCOMPARE(Q(none.Text(Label::Label1)), QString(messages::kNonDigitEnding));
}

void ChallengeRulesTest::keysBeforeStartPastTwoHundred()
{
    TypingSession s;
    s.Load();
    // The numbers 0 to 201 are 202 right answers, so 202 is expected next. The "5" typed
    // afterwards stays in the box unfinished.
    s.Type(NumbersFrom(0, 201), 0);
    s.Type("5", 0);
    QCOMPARE(s.Vars().ExpectedNumber, 202);
    s.now += 5000;
    // With 202 expected, Start neither adds one nor empties the box nor disables Command1, as it
    // does in startArmsTheAttempt. It still sets both times to now, so the 5000 ms pause does not
    // count as a key gap.
    s.Start();
    const ChallengeView& v = s.View();
    QCOMPARE(s.Vars().ExpectedNumber, 202);
    QCOMPARE(s.box, std::string("5"));
    QVERIFY(v.command1Enabled);
    QVERIFY(v.command3Enabled);
    QVERIFY(!v.command3Visible); // enabled but still hidden
    QVERIFY(v.timerOn);
    QCOMPARE(s.Vars().StartTime, s.now);
    QCOMPARE(s.Vars().LastKeyTime, s.now);
    QVERIFY(v[Label::Label1].empty());
}

// Before the first Start, StartTime is still 0, so the elapsed clock shows the time of day in
// seconds: 1 hour, 2 minutes and 3 seconds are 3723.
void ChallengeRulesTest::keysBeforeFirstStartCountFromMidnight()
{
    TypingSession s;
    s.now = 3723450; // 01:02:03.450
    s.Load();
    s.Type("0");
    s.TickAfter(10);
    QCOMPARE(Q(s.Text(Label::Label14)), QString("3723"));
    // 450 ms and the tick's 10 would make 46. The 56 shows that typing the key moved the clock on
    // by about 100 ms as well.
    QCOMPARE(Q(s.Text(Label::Label13)), QString("56"));
    s.TickAfter(2000);
    QCOMPARE(Q(s.Text(Label::Label1)), QString(messages::kKeyGapEnding));
}

// BackspaceEnded survives Load and switches the key-gap check off until Start clears it, so a
// pause of 5000 ms does not end the attempt and both key-gap labels keep their reset texts.
void ChallengeRulesTest::backspaceFlagSkipsKeyGapAfterReload()
{
    TypingSession s;
    s.Load();
    s.Start();
    const double start = s.now;
    s.Type("\b");
    s.Load(); // Back and in again
    s.Type("0");
    s.TickAfter(5000);
    QVERIFY(s.View().timerOn); // no key-gap ending however long the pause
    QCOMPARE(Q(s.Text(Label::Label2)), QString("0"));
    QCOMPARE(Q(s.Text(Label::Label11)), QString("00"));
    // StartTime survived Load too, so the clock still counts from the Start before the reload. The
    // cast drops the fraction, which matches rounding down because the time is not negative.
    QCOMPARE(s.Text(Label::Label14), std::to_string(static_cast<long>((s.now - start) / 1000)));
    s.Start();
    QCOMPARE(s.Vars().BackspaceEnded, 0);
}

void ChallengeRulesTest::ticksDoNothingWhileTimerOff()
{
    TypingSession s;
    s.Load();
    const ChallengeView before = s.View();
    // Load leaves the timer off, so even a pause well over the key-gap limit must leave the whole
    // view as it was, clock texts included.
    s.TickAfter(5000);
    QVERIFY(s.View() == before);
}

QTEST_APPLESS_MAIN(ChallengeRulesTest)
#include "tst_challenge_rules.moc"
