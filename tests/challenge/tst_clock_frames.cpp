// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Values that change faster than the screen shows them are shown once per display frame:
// which changes begin a frame.
#include "challenge/clock_frames.h"

#include <QList>
#include <QTest>

using namespace zorvick;

namespace {

// The challenge screen's clocks: 30 frames a second.
constexpr double kFrameMs = 1000.0 / 30.0;

} // namespace

class ClockFramesTest : public QObject {
    Q_OBJECT

private slots:
    void framesOfChanges_data()
    {
        QTest::addColumn<QList<double>>("stamps");
        QTest::addColumn<QList<bool>>("begins");
        const bool T = true;
        const bool F = false;
        // Frames start at 0, 33.3, 66.7, 100: the first change in each begins one.
        QTest::newRow("every 7 ms: 30 a second")
            << QList<double>{0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98, 105}
            << QList<bool>{T, F, F, F, F, T, F, F, F, F, T, F, F, F, F, T};
        QTest::newRow("slower than the frames: each one")
            << QList<double>{0, 40, 80, 120, 160} << QList<bool>{T, T, T, T, T};
        QTest::newRow("the same stamp twice") << QList<double>{500, 500, 534} << QList<bool>{T, F, T};
        QTest::newRow("a frame boundary") << QList<double>{0, 33, 34, 66, 67} << QList<bool>{T, F, T, F, T};
        QTest::newRow("a pause starts the frames again")
            << QList<double>{0, 7, 100, 107, 114, 134} << QList<bool>{T, F, T, F, F, T};
        QTest::newRow("past midnight") << QList<double>{86399990, 86399997, 5, 12, 40} << QList<bool>{T, F, T, F, T};
        QTest::newRow("clock set back within a frame")
            << QList<double>{1000, 1003, 999, 1010} << QList<bool>{T, F, T, F};
    }

    void framesOfChanges()
    {
        QFETCH(QList<double>, stamps);
        QFETCH(QList<bool>, begins);
        ClockFrames frames(kFrameMs);
        for (qsizetype i = 0; i < stamps.size(); ++i)
            QVERIFY2(frames.BeginsFrame(stamps[i]) == begins[i], qPrintable(QString::number(stamps[i])));
    }
};

QTEST_APPLESS_MAIN(ClockFramesTest)
#include "tst_clock_frames.moc"
