// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "rounding/round_half_even.h"

#include <QTest>

#include <array>
#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

using namespace zorvick;

namespace {

// Puts the floating-point unit's rounding mode back when the test ends, so a
// failing comparison cannot leave it changed for the next row.
class RoundingModeScope {
public:
    // The initializer reads the current mode before the body sets the new one; the other way
    // round, previous_ would hold the test's own mode and nothing would be restored.
    explicit RoundingModeScope(int mode) : previous_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingModeScope() { std::fesetround(previous_); }
    // A copy would put the same old mode back a second time, at whatever later point it was
    // destroyed.
    RoundingModeScope(const RoundingModeScope&) = delete;
    RoundingModeScope& operator=(const RoundingModeScope&) = delete;

private:
    int previous_;
};

} // namespace

// Crosses 24 values with four rounding modes, which gives 96 rows, and compares each result with
// ==. Under == the two zeros are equal, so the "-0.5 to 0" row accepts 0.0 and -0.0 alike.
class RoundHalfEvenTest : public QObject {
    Q_OBJECT
private slots:
    void roundsToNearestHalvesToEven_data();
    void roundsToNearestHalvesToEven();
    void leavesNonFiniteValuesAlone();
};

void RoundHalfEvenTest::roundsToNearestHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<int>("mode");
    struct Case {
        const char* name;
        double value;
        double rounded;
    };
    // 2^52 - 0.5 is the largest double with a half; above 2^53 every double is
    // even and whole.
    const double lastHalf = 4503599627370495.5;
    // "just below a half" catches an implementation that adds 0.5 and takes the floor: in the
    // nearest mode that sum is 1.0, although the answer is 0. "largest half" lies between 2^52 -
    // 1, which is odd, and 2^52, so it goes up to lastHalf + 0.5.
    const auto cases = std::to_array<Case>({
        {"0", 0.0, 0.0},
        {"0.5 to 0", 0.5, 0.0},
        {"1.5 to 2", 1.5, 2.0},
        {"2.5 to 2", 2.5, 2.0},
        {"3.5 to 4", 3.5, 4.0},
        {"just below a half", 0.49999999999999994, 0.0},
        {"just above a half", 2.5000000000000004, 3.0},
        {"2.4", 2.4, 2.0},
        {"2.6", 2.6, 3.0},
        {"-0.5 to 0", -0.5, 0.0},
        {"-1.5 to -2", -1.5, -2.0},
        {"-2.5 to -2", -2.5, -2.0},
        {"-2.4", -2.4, -2.0},
        {"-2.6", -2.6, -3.0},
        {"1366.5 to 1366", 1366.5, 1366.0},
        {"1367.5 to 1368", 1367.5, 1368.0},
        {"99.5 to 100", 99.5, 100.0},
        {"largest half", lastHalf, lastHalf + 0.5},
        {"largest half, negative", -lastHalf, -lastHalf - 0.5},
        {"2^53 + 2", 9007199254740994.0, 9007199254740994.0},
        {"1e300", 1e300, 1e300},
        {"-1e300", -1e300, -1e300},
        {"largest double", std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), 0.0},
    });
    // Each row under every rounding mode: the result must not follow it.
    const auto modes = std::to_array<std::pair<const char*, int>>(
        {{"nearest", FE_TONEAREST}, {"upward", FE_UPWARD}, {"downward", FE_DOWNWARD}, {"toward zero", FE_TOWARDZERO}});
    for (const auto& [modeName, mode] : modes) {
        for (const Case& c : cases)
            QTest::addRow("%s, %s", c.name, modeName) << c.value << c.rounded << mode;
    }
}

void RoundHalfEvenTest::roundsToNearestHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QFETCH(int, mode);
    // Declared outside the block so that the comparison and the message below run after the old
    // mode is back.
    double result = 0.0;
    {
        // The object needs its name: an unnamed temporary would be destroyed at the end of this
        // statement, and the call would run in the old mode.
        const RoundingModeScope scope(mode);
        result = RoundHalfToEven(value);
    }
    // Exact: QCOMPARE's fuzzy comparison of doubles would take 2^52 - 1 for 2^52.
    QVERIFY2(result == rounded, qPrintable(QStringLiteral("%1 rounded to %2, not %3")
                                               .arg(value, 0, 'g', 17)
                                               .arg(result, 0, 'g', 17)
                                               .arg(rounded, 0, 'g', 17)));
}

void RoundHalfEvenTest::leavesNonFiniteValuesAlone()
{
    const double infinity = std::numeric_limits<double>::infinity();
    QCOMPARE(RoundHalfToEven(infinity), infinity);
    QCOMPARE(RoundHalfToEven(-infinity), -infinity);
    // A NaN is not equal even to itself under ==, so the test asks only whether the result is
    // still a NaN.
    QVERIFY(std::isnan(RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
}

QTEST_APPLESS_MAIN(RoundHalfEvenTest)
#include "tst_round_half_even.moc"
