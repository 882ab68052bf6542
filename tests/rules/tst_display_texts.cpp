// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/clock_math.h"
#include "challenge/rules/display_texts.h"
#include "challenge/rules/grade.h"
#include "challenge/rules/typed_number.h"

#include <QTest>

#include <limits>
#include <string>

using namespace zorvick;

// Checks the small functions that turn times and scores into the texts and figures of the
// challenge, apart from any typing session. Each function but the last has a table of named rows
// and a slot that runs a row through it. The rows concentrate on the values where a result
// changes: halves, whole seconds, changes in the number of digits, negative times and numbers too
// large for 16 or 64 bits. Negative times matter because MillisecondsBetween gives one when the
// time of day passes midnight.
class DisplayTextsTest : public QObject {
    Q_OBJECT
private slots:
    void hundredthsRoundHalfToEven_data();
    void hundredthsRoundHalfToEven();
    void wholeSecondsRoundDown_data();
    void wholeSecondsRoundDown();
    void clockTexts_data();
    void clockTexts();
    void lastNumberText_data();
    void lastNumberText();
    void grade_data();
    void grade();
    void typedNumber_data();
    void typedNumber();
    void leadingNumber_data();
    void leadingNumber();
    void millisecondsBetweenSaturates();
};

// Hundredths takes the milliseconds past the whole second, divides by ten and rounds halves to the
// even neighbour: 985 gives 98.5 and then 98, while 995 gives 99.5 and then 100. The result runs
// from -100 to 100 and is not carried into the seconds, so the text of 100 is "00".
void DisplayTextsTest::hundredthsRoundHalfToEven_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<QString>("text");
    QTest::newRow("4") << 4 << 0 << "00";
    QTest::newRow("5 half to even 0") << 5 << 0 << "00";
    QTest::newRow("6") << 6 << 1 << "01";
    QTest::newRow("15 half to even 2") << 15 << 2 << "02";
    QTest::newRow("25 half to even 2") << 25 << 2 << "02";
    QTest::newRow("35 half to even 4") << 35 << 4 << "04";
    QTest::newRow("340") << 340 << 34 << "34";
    QTest::newRow("985 half to even 98") << 985 << 98 << "98";
    QTest::newRow("994") << 994 << 99 << "99";
    QTest::newRow("995 rounds up to 100") << 995 << 100 << "00";
    QTest::newRow("999 rounds up to 100") << 999 << 100 << "00";
    QTest::newRow("1996 only the part past the second") << 1996 << 100 << "00";
    QTest::newRow("125340") << 125340 << 34 << "34";
    QTest::newRow("negative -5") << -5 << 0 << "00";
    // The remainder keeps its sign, so -370 gives -37. The text of a negative value shows its last
    // digit alone after a zero, hence "07" and not "37".
    QTest::newRow("negative -370") << -370 << -37 << "07";
    QTest::newRow("negative -1996") << -1996 << -100 << "00";
}

void DisplayTextsTest::hundredthsRoundHalfToEven()
{
    QFETCH(int, milliseconds);
    QFETCH(int, hundredths);
    QFETCH(QString, text);
    QCOMPARE(Hundredths(milliseconds), hundredths);
    // Runs both steps together, so a row also shows what the rounded 100 looks like on the clock.
    QCOMPARE(QString::fromStdString(HundredthsText(Hundredths(milliseconds))), text);
}

// The negative rows tell rounding down from cutting off the fraction: -1 gives -1 and -1001 gives
// -2, where a plain integer division by 1000 would give 0 and -1.
void DisplayTextsTest::wholeSecondsRoundDown_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("0") << 0 << qint64(0);
    QTest::newRow("1999") << 1999 << qint64(1);
    QTest::newRow("2000") << 2000 << qint64(2);
    QTest::newRow("125340") << 125340 << qint64(125);
    QTest::newRow("-1") << -1 << qint64(-1);
    QTest::newRow("-1000") << -1000 << qint64(-1);
    QTest::newRow("-1001") << -1001 << qint64(-2);
}

void DisplayTextsTest::wholeSecondsRoundDown()
{
    QFETCH(int, milliseconds);
    QFETCH(qint64, seconds);
    QCOMPARE(WholeSeconds(milliseconds), seconds);
}

// One value goes through three formatters. Key-gap seconds show at most the last two digits
// without padding, so 7 stays "7" and 100 becomes "00"; hundredths fill up to two digits; the
// decimal text keeps every digit and the sign. For negative values the first two show only the
// last digit: -37 gives "7" and "07".
void DisplayTextsTest::clockTexts_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("keyGapSeconds");
    QTest::addColumn<QString>("hundredths");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("0") << qint64(0) << "0"
                       << "00"
                       << "0";
    QTest::newRow("7") << qint64(7) << "7"
                       << "07"
                       << "7";
    QTest::newRow("12") << qint64(12) << "12"
                        << "12"
                        << "12";
    QTest::newRow("100") << qint64(100) << "00"
                         << "00"
                         << "100";
    QTest::newRow("123") << qint64(123) << "23"
                         << "23"
                         << "123";
    QTest::newRow("-1") << qint64(-1) << "1"
                        << "01"
                        << "-1";
    QTest::newRow("-37") << qint64(-37) << "7"
                         << "07"
                         << "-37";
}

void DisplayTextsTest::clockTexts()
{
    QFETCH(qint64, value);
    QFETCH(QString, keyGapSeconds);
    QFETCH(QString, hundredths);
    QFETCH(QString, decimal);
    QCOMPARE(QString::fromStdString(KeyGapSecondsText(value)), keyGapSeconds);
    QCOMPARE(QString::fromStdString(HundredthsText(value)), hundredths);
    QCOMPARE(QString::fromStdString(DecimalText(value)), decimal);
}

// The change comes between 999 and 1024: shorter numbers get one leading space, longer ones keep
// just their last four digits. For 40000 the result is "0000"; a signed 16-bit value would have
// wrapped to -25536 and ended in other digits.
void DisplayTextsTest::lastNumberText_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << " 0";
    QTest::newRow("1") << qint64(1) << " 1";
    QTest::newRow("42") << qint64(42) << " 42";
    QTest::newRow("512") << qint64(512) << " 512";
    QTest::newRow("999") << qint64(999) << " 999";
    QTest::newRow("1024") << qint64(1024) << "1024";
    QTest::newRow("10000 loses its first digit") << qint64(10000) << "0000";
    QTest::newRow("40000 beyond 16 bits") << qint64(40000) << "0000";
    QTest::newRow("123456") << qint64(123456) << "3456";
}

void DisplayTextsTest::lastNumberText()
{
    QFETCH(qint64, number);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(LastNumberText(number)), text);
}

// Pairs such as 99 and 100 or 199 and 999 show that the division drops the remainder. From 1000 on
// the grade stays at 10.
void DisplayTextsTest::grade_data()
{
    QTest::addColumn<qint64>("score");
    QTest::addColumn<qint64>("grade");
    QTest::newRow("0") << qint64(0) << qint64(0);
    QTest::newRow("99") << qint64(99) << qint64(0);
    QTest::newRow("100") << qint64(100) << qint64(1);
    QTest::newRow("199") << qint64(199) << qint64(1);
    QTest::newRow("999") << qint64(999) << qint64(9);
    QTest::newRow("1000") << qint64(1000) << qint64(10);
    QTest::newRow("1001") << qint64(1001) << qint64(10);
    QTest::newRow("2500") << qint64(2500) << qint64(10);
    QTest::newRow("40000") << qint64(40000) << qint64(10);
}

void DisplayTextsTest::grade()
{
    QFETCH(qint64, score);
    QFETCH(qint64, grade);
    QCOMPARE(GradeOf(score), grade);
}

// The text matches only if it consists of digits and has the expected value. An empty text does
// not match even 0, and a sign or a space makes it fail although " 1" would read as 1. Leading
// zeros are free: a thousand of them before a 5 still make 5, so the length of the text must not
// decide.
void DisplayTextsTest::typedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<bool>("equal");
    QTest::newRow("1") << "1" << qint64(1) << true;
    QTest::newRow("01") << "01" << qint64(1) << true;
    QTest::newRow("001") << "001" << qint64(1) << true;
    QTest::newRow("007 is 7") << "007" << qint64(7) << true;
    QTest::newRow("0 before Start") << "0" << qint64(0) << true;
    QTest::newRow("000 is 0") << "000" << qint64(0) << true;
    QTest::newRow("2 is not 1") << "2" << qint64(1) << false;
    QTest::newRow("10 is not 1") << "10" << qint64(1) << false;
    QTest::newRow("empty") << "" << qint64(0) << false;
    QTest::newRow("32767") << "32767" << qint64(32767) << true;
    QTest::newRow("32768 exact above 16 bits") << "32768" << qint64(32768) << true;
    // 32768 does not fit a signed 16-bit integer and 65537 would wrap to 1, so these two rows fail
    // if the value is narrowed.
    QTest::newRow("32768 is not 0 (no wrap)") << "32768" << qint64(0) << false;
    QTest::newRow("65537 is not 1 (no wrap)") << "65537" << qint64(1) << false;
    QTest::newRow("thousand digits") << QString(1000, '9') << qint64(5) << false;
    QTest::newRow("thousand zeros then 5") << QString(1000, '0') + "5" << qint64(5) << true;
    QTest::newRow("not digits") << "1a" << qint64(1) << false;
    QTest::newRow("sign") << "-1" << qint64(-1) << false;
    QTest::newRow("space") << " 1" << qint64(1) << false;
}

void DisplayTextsTest::typedNumber()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QFETCH(bool, equal);
    QCOMPARE(TypedNumberEquals(text.toStdString(), expected), equal);
}

// More lenient than TypedNumberEquals: blanks are skipped even between digits, so " 1 2" is 12, a
// minus sign counts, reading stops at the first letter, and an empty text gives 0. Forty nines
// exceed 64 bits and give the largest value instead of overflowing.
void DisplayTextsTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("digits") << "125" << qint64(125);
    QTest::newRow("design text 0999") << "0999" << qint64(999);
    QTest::newRow("hundredths 05") << "05" << qint64(5);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("blanks skipped") << " 1 2" << qint64(12);
    QTest::newRow("stops at letter") << "12ab3" << qint64(12);
    QTest::newRow("negative") << "-3" << qint64(-3);
    QTest::newRow("saturates") << QString(40, '9') << std::numeric_limits<qint64>::max();
}

void DisplayTextsTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(LeadingNumber(text.toStdString()), value);
}

// The result is the second time minus the first. Across midnight it is negative, 5 - 86399999 =
// -86399994, with no day added. A day is 86400000 ms and fits 32 bits; larger differences stop at
// the limits, because converting a double outside the integer's range is undefined in C++.
void DisplayTextsTest::millisecondsBetweenSaturates()
{
    QCOMPARE(MillisecondsBetween(1000.0, 3500.0), 2500);
    QCOMPARE(MillisecondsBetween(86399999.0, 5.0), -86399994);
    QCOMPARE(MillisecondsBetween(0.0, 1e300), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(MillisecondsBetween(0.0, -1e300), std::numeric_limits<std::int32_t>::min());
}

QTEST_APPLESS_MAIN(DisplayTextsTest)
#include "tst_display_texts.moc"
