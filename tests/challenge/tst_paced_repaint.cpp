// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Controls that change faster than the screen shows them are painted once per display
// frame: which changes begin a frame, and what a held control shows on the screen.
#include "challenge/paced_repaint.h"
#include "tests/support/paint_counter.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace zorvick;

namespace {

// The challenge screen's clocks: 30 frames a second.
constexpr double kFrameMs = 1000.0 / 30.0;

// A window with one label as a pupil would see it.
struct ShownLabel {
    QWidget window;
    QLabel* label = new QLabel(QStringLiteral("07"), &window);
    QLabel* neighbour = new QLabel(QStringLiteral("."), &window);
    PaintCounter counter;

    ShownLabel()
    {
        window.resize(200, 100);
        neighbour->setGeometry(130, 10, 60, 60);
        label->setGeometry(20, 10, 93, 60);
        QFont font = label->font();
        font.setPixelSize(40);
        label->setFont(font);
        label->setAutoFillBackground(true);
        label->installEventFilter(&counter);
        window.show();
    }

    // Repaints a second label beside it and waits until that paint reached the screen.
    bool PaintNeighbour()
    {
        PaintCounter neighbourPaints;
        neighbour->installEventFilter(&neighbourPaints);
        neighbour->setText(neighbour->text() + QLatin1Char('.'));
        const bool painted = QTest::qWaitFor([&neighbourPaints] { return neighbourPaints.paints > 0; }, 2000);
        neighbour->removeEventFilter(&neighbourPaints);
        return painted;
    }

    // What the screen shows where the label is.
    QImage OnScreen() const
    {
        const QPoint at = label->mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), label->width(), label->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // What the label draws for the text it holds now.
    QImage Drawn()
    {
        counter.grabbing = true;
        QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        counter.grabbing = false;
        return image;
    }
};

} // namespace

class PacedRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void framesOfChanges_data()
    {
        QTest::addColumn<QList<double>>("stamps");
        QTest::addColumn<QList<bool>>("paints");
        const bool T = true;
        const bool F = false;
        // Frames start at 0, 33.3, 66.7, 100: the first change in each paints.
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
        QFETCH(QList<bool>, paints);
        PacedRepaint pacer(kFrameMs);
        for (qsizetype i = 0; i < stamps.size(); ++i)
            QVERIFY2(pacer.BeginsFrame(stamps[i]) == paints[i], qPrintable(QString::number(stamps[i])));
    }

    // A held label takes its text at once, while the screen keeps the old picture until
    // the release, which paints the new one.
    void heldUntilReleased()
    {
        ShownLabel shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QTRY_COMPARE(shown.OnScreen(), shown.Drawn());
        const QImage before = shown.OnScreen();
        const int paints = shown.counter.paints;

        PacedRepaint pacer(kFrameMs);
        pacer.Hold(shown.label);
        QVERIFY(pacer.Holds(shown.label));
        shown.label->setText(QStringLiteral("28"));
        QCOMPARE(shown.label->text(), QStringLiteral("28"));
        // The window paints something else: the held label would have painted with it.
        QVERIFY(shown.PaintNeighbour());
        QCOMPARE(shown.counter.paints, paints);
        QCOMPARE(shown.OnScreen(), before);

        pacer.Release();
        QVERIFY(!pacer.Holds(shown.label));
        QTRY_COMPARE(shown.counter.paints, paints + 1);
        QVERIFY(shown.OnScreen() != before);
        QCOMPARE(shown.OnScreen(), shown.Drawn());
    }

    // Held again and again within one frame, a control is painted once at the release.
    void heldTwiceOnePaint()
    {
        ShownLabel shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QTRY_COMPARE(shown.OnScreen(), shown.Drawn());
        const int paints = shown.counter.paints;
        PacedRepaint pacer(kFrameMs);
        for (const char* text : {"35", "42", "49"}) {
            pacer.Hold(shown.label);
            shown.label->setText(QString::fromLatin1(text));
            QCoreApplication::processEvents();
        }
        QCOMPARE(shown.counter.paints, paints);
        pacer.Release();
        QTRY_COMPARE(shown.OnScreen(), shown.Drawn());
        QVERIFY(shown.PaintNeighbour()); // a later paint of the window adds none of the label's
        QCOMPARE(shown.counter.paints, paints + 1);
        QCOMPARE(shown.label->text(), QStringLiteral("49"));
    }

    // A pacer that goes while it holds leaves no control unable to repaint.
    void goingReleases()
    {
        ShownLabel shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        {
            PacedRepaint pacer(kFrameMs);
            pacer.Hold(shown.label);
            shown.label->setText(QStringLiteral("56"));
            QVERIFY(!shown.label->updatesEnabled());
        }
        QVERIFY(shown.label->updatesEnabled());
        QTRY_COMPARE(shown.OnScreen(), shown.Drawn());
        shown.label->setText(QStringLiteral("63"));
        QTRY_COMPARE(shown.OnScreen(), shown.Drawn());
    }

    // A held control that is destroyed is forgotten: the release touches nothing of it.
    void destroyedWhileHeld()
    {
        ShownLabel shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        PacedRepaint pacer(kFrameMs);
        auto* other = new QLabel(QStringLiteral("70"), &shown.window);
        pacer.Hold(other);
        pacer.Hold(shown.label);
        delete other;
        QVERIFY(!pacer.Holds(other));
        pacer.Release();
        QVERIFY(shown.label->updatesEnabled());
        QVERIFY(!pacer.Holds(shown.label));
    }
};

QTEST_MAIN(PacedRepaintTest)
#include "tst_paced_repaint.moc"
