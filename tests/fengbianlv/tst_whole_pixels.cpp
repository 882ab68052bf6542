// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/whole_pixels.h"

#include <QTest>

#include <limits>

using namespace zorvick;

// Checks that WholePixels rounds a double to the nearest whole number, halves to the even one, and
// gives nothing when the rounded value does not fit 32 signed bits or is not finite.
class WholePixelsTest : public QObject {
    Q_OBJECT
private slots:
    void wholePixels_data();
    void wholePixels();
};

void WholePixelsTest::wholePixels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("pixels");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("whole") << 1366.0 << true << 1366;
    QTest::newRow("half to the even below") << 1366.5 << true << 1366;
    QTest::newRow("half to the even above") << 1023.5 << true << 1024;
    QTest::newRow("below a half") << 767.49 << true << 767;
    QTest::newRow("negative half") << -0.5 << true << 0;
    QTest::newRow("largest") << 2147483647.0 << true << 2147483647;
    QTest::newRow("just below the largest's half") << 2147483647.4 << true << 2147483647;
    // The tie lies between 2147483647 and the even 2147483648, which is one too many. At the other
    // end, -2147483648.5 goes to the even -2147483648 and still fits, so the range applies to the
    // rounded value.
    QTest::newRow("the largest's half rounds out of range") << 2147483647.5 << false << 0;
    QTest::newRow("smallest") << -2147483648.0 << true << std::numeric_limits<int>::min();
    QTest::newRow("the smallest's half rounds to it") << -2147483648.5 << true << std::numeric_limits<int>::min();
    QTest::newRow("below the smallest") << -2147483649.0 << false << 0;
    QTest::newRow("far out") << 1e12 << false << 0;
    QTest::newRow("infinity") << infinity << false << 0;
    QTest::newRow("minus infinity") << -infinity << false << 0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void WholePixelsTest::wholePixels()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, pixels);
    const std::optional<std::int32_t> result = WholePixels(value);
    QCOMPARE(result.has_value(), fits);
    // Where nothing fits, the row's 0 is only a filler, and reading an empty optional would be
    // undefined.
    if (fits)
        QCOMPARE(*result, pixels);
}

QTEST_APPLESS_MAIN(WholePixelsTest)
#include "tst_whole_pixels.moc"
