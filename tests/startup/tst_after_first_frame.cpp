// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Work held back until a window's first frame: not before the window has been painted, once,
// and not at all for a window that goes first.
#include "startup/after_first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace zorvick;

namespace {

// A window that counts its paints.
class CountedWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

} // namespace

class AfterFirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing runs while the window is hidden, however long the event loop turns; once shown,
    // the work runs once, and only after the window's first paint is over.
    void runsOnceAfterTheFirstPaint()
    {
        CountedWindow window;
        window.resize(200, 100);
        QList<int> paintsSeen;
        AfterFirstFrame(&window, [&] { paintsSeen << window.paints; });
        QTest::qWait(50);
        QVERIFY(paintsSeen.isEmpty());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(paintsSeen.size(), 1);
        QVERIFY2(paintsSeen.front() >= 1, "the work ran before the window was painted");

        // Later frames run nothing more.
        window.repaint();
        window.update();
        QTest::qWait(50);
        QVERIFY(window.paints >= 2);
        QCOMPARE(paintsSeen.size(), 1);
    }

    // A window that goes before its first frame takes the work with it, and one that goes
    // between its paint and the event loop's next turn too: nothing runs, nothing crashes.
    void windowGoneFirst()
    {
        int runs = 0;
        {
            auto window = std::make_unique<CountedWindow>();
            AfterFirstFrame(window.get(), [&] { ++runs; });
        }
        auto window = std::make_unique<CountedWindow>();
        AfterFirstFrame(window.get(), [&] { ++runs; });
        QEvent paint(QEvent::Paint);
        QCoreApplication::sendEvent(window.get(), &paint); // painted: the work is queued
        QCOMPARE(window->paints, 1);
        window.reset();
        QTest::qWait(50);
        QCOMPARE(runs, 0);
    }

    // No window or no work: nothing is watched.
    void nothingToDo()
    {
        AfterFirstFrame(nullptr, [] { QFAIL("ran without a window"); });
        CountedWindow window;
        AfterFirstFrame(&window, nullptr);
        QVERIFY(window.findChildren<QObject*>().isEmpty());
    }
};

QTEST_MAIN(AfterFirstFrameTest)
#include "tst_after_first_frame.moc"
