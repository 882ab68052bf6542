// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The real clock: the local time of day in milliseconds, the zone looked up once per second.
#include "challenge/local_clock.h"

#include <QTest>

#include <cstdint>
#include <ctime>
#include <vector>

using namespace zorvick;

namespace {

// Sets the process's time zone for the length of a test and puts the old one back.
class ZoneForTest {
public:
    explicit ZoneForTest(const QByteArray& zone) : old_(qgetenv("TZ")), hadOld_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneForTest()
    {
        if (hadOld_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;
    ZoneForTest(ZoneForTest&&) = delete;
    ZoneForTest& operator=(ZoneForTest&&) = delete;

private:
    QByteArray old_;
    bool hadOld_;
};

} // namespace

class TestLocalClock : public QObject {
    Q_OBJECT

private slots:
    void zonesAndTheirDays_data();
    void zonesAndTheirDays();
    void zoneLookedUpOncePerSecond();
    void zoneChangeSeenAtTheNextSecond();
    void realClockIsTheTimeOfDay();
};

// Moments whose local times are known: midnight in Beijing, the spring change in Berlin
// (02:00 CET becomes 03:00 CEST), half-hour zones, and a moment before 1970.
void TestLocalClock::zonesAndTheirDays_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("epochMs");
    QTest::addColumn<double>("stamp");

    // 2026-12-13 15:59:59.999 UTC
    constexpr qint64 kBeforeBeijingMidnight = 1'797'177'599'999;
    QTest::newRow("Beijing, last millisecond of the day")
        << QByteArray("Asia/Shanghai") << kBeforeBeijingMidnight << 86'399'999.0;
    QTest::newRow("Beijing, midnight") << QByteArray("Asia/Shanghai") << kBeforeBeijingMidnight + 1 << 0.0;
    QTest::newRow("Beijing, 7 ms after midnight") << QByteArray("Asia/Shanghai") << kBeforeBeijingMidnight + 8 << 7.0;
    // 2026-03-29 00:59:59.500 UTC: 01:59:59.500 CET, half a second later 03:00:00.000 CEST.
    constexpr qint64 kBeforeBerlinSpring = 1'774'745'999'500;
    QTest::newRow("Berlin, before the spring change")
        << QByteArray("Europe/Berlin") << kBeforeBerlinSpring << 7'199'500.0;
    QTest::newRow("Berlin, after the spring change")
        << QByteArray("Europe/Berlin") << kBeforeBerlinSpring + 750 << 10'800'250.0;
    // 2026-12-13 03:30:00.007 UTC is 00:00:00.007 at UTC-3:30.
    QTest::newRow("St. John's, half-hour zone") << QByteArray("America/St_Johns") << qint64{1'797'132'600'007} << 7.0;
    QTest::newRow("UTC, before 1970") << QByteArray("UTC0") << qint64{-1} << 86'399'999.0;
}

void TestLocalClock::zonesAndTheirDays()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, epochMs);
    QFETCH(double, stamp);
    const ZoneForTest inZone(zone);
    LocalTimeOfDay timeOfDay(SystemLocalSecondOfDay);
    QCOMPARE(timeOfDay.StampAt(epochMs), stamp);
}

void TestLocalClock::zoneLookedUpOncePerSecond()
{
    std::vector<std::int64_t> asked;
    LocalTimeOfDay timeOfDay([&asked](std::int64_t second) {
        asked.push_back(second);
        return static_cast<int>(second % 86'400);
    });
    // A tick every 7 ms for a little over a second, from 10 ms before a whole second.
    for (std::int64_t ms = 41'990; ms < 43'000; ms += 7)
        QCOMPARE(timeOfDay.StampAt(ms), static_cast<double>(ms));
    QCOMPARE(asked, (std::vector<std::int64_t>{41, 42}));
    // Time set back re-asks as well.
    QCOMPARE(timeOfDay.StampAt(41'500), 41'500.0);
    QCOMPARE(asked.back(), std::int64_t{41});
}

// The zone is what the system says at each new second: a zone changed while the game runs
// moves the clock at the next whole second, not in the middle of one.
void TestLocalClock::zoneChangeSeenAtTheNextSecond()
{
    int offsetSeconds = 0;
    LocalTimeOfDay timeOfDay(
        [&offsetSeconds](std::int64_t second) { return static_cast<int>((second + offsetSeconds) % 86'400); });
    QCOMPARE(timeOfDay.StampAt(3'600'100), 3'600'100.0);
    offsetSeconds = 8 * 3600;
    QCOMPARE(timeOfDay.StampAt(3'600'900), 3'600'900.0);
    QCOMPARE(timeOfDay.StampAt(3'601'000), 32'401'000.0);
}

// The stamp the game reads is the toolkit's local time of day, taken around it.
void TestLocalClock::realClockIsTheTimeOfDay()
{
    const ZoneForTest inZone("Asia/Shanghai");
    for (int i = 0; i < 3; ++i) {
        const int before = QTime::currentTime().msecsSinceStartOfDay();
        const double stamp = LocalTimeStamp();
        const int after = QTime::currentTime().msecsSinceStartOfDay();
        if (after < before)
            continue; // midnight came in between
        QVERIFY2(stamp >= before && stamp <= after,
                 qPrintable(QStringLiteral("%1 not within %2..%3").arg(stamp).arg(before).arg(after)));
        return;
    }
    QFAIL("midnight three times in a row");
}

QTEST_GUILESS_MAIN(TestLocalClock)
#include "tst_local_clock.moc"
