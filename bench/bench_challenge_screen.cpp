// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Cost of the challenge screen on a real window (offscreen platform): one key
// through the typing box with every label it changes, and one tick of Timer1
// with the clock labels; each once as the handler alone and once with the
// repaint that follows, the repaints also on the design fitted (scaled) to a
// 1920 x 1080 screen.
#include "challenge/challenge_screen.h"
#include "challenge/challenge_window.h"
#include "layouts/design/design_fit.h"
#include "layouts/fonts/design_fonts.h"
#include "startup/toolkit_environment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QTest>

#include <memory>

using namespace zorvick;

Q_DECLARE_METATYPE(zorvick::DesignFit)

namespace {

// A screen in a running attempt whose clock the benchmark moves.
struct RunningScreen {
    explicit RunningScreen(const DesignFit& fit = {})
        : screen(
            LayoutPair::Wide, fit, [] { return QStringLiteral("小明"); }, ScreenTime{[this] { return now; }})
    {
    }
    double now = 10 * 3600 * 1000.0;
    ChallengeScreen screen;
    double lastKey = 0;
    QString keys; // "1\r2\r3\r..." still to type
    qsizetype next = 0;
    int lastNumber = 0;

    bool Begin()
    {
        screen.Show();
        if (!QTest::qWaitForWindowActive(screen.Window()))
            return false;
        Window()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        lastKey = now;
        return Box()->hasFocus();
    }
    ChallengeWindow* Window() const { return qobject_cast<ChallengeWindow*>(screen.Window()); }
    QLineEdit* Box() const { return Window()->findChild<QLineEdit*>(QStringLiteral("Text1")); }

    // The next key of the right numbers 1, 2, 3, ...
    QChar NextKey()
    {
        if (next == keys.size()) {
            keys = QString::number(++lastNumber) + u'\r';
            next = 0;
        }
        now += 40;
        lastKey = now;
        return keys.at(next++);
    }

    // Stamps of ticks 7 ms apart that stay within 1.75 s of the last key, so
    // that the attempt runs on: both clocks change at every tick.
    double NextTickStamp()
    {
        tick = (tick + 1) % 250;
        now = lastKey + 7.0 * tick;
        return now;
    }
    int tick = 0;
};

// The design as drawn, and fitted to a screen that did not take 1366 x 768.
void AddFitRows()
{
    QTest::addColumn<DesignFit>("fit");
    QTest::newRow("as drawn") << DesignFit{};
    QTest::newRow("fitted to 1920x1080") << FitDesignToScreen(1366, 768, 1920, 1080);
}

Qt::Key KeyOf(QChar c)
{
    return c == u'\r' ? Qt::Key_Return : static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'));
}

} // namespace

class ChallengeScreenBenchmark : public QObject {
    Q_OBJECT
private slots:
    void keyHandled();
    void keyHandledAndRepainted_data() { AddFitRows(); }
    void keyHandledAndRepainted();
    void tickHandled();
    void tickHandledAndRepainted_data() { AddFitRows(); }
    void tickHandledAndRepainted();
};

// The key press alone, delivered to the focused box as the window does.
void ChallengeScreenBenchmark::keyHandled()
{
    RunningScreen s;
    QVERIFY(s.Begin());
    QLineEdit* box = s.Box();
    QBENCHMARK
    {
        const QChar c = s.NextKey();
        QKeyEvent press(QEvent::KeyPress, KeyOf(c), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    QVERIFY(box->isEnabled());
}

// Press and release through the window, then every pending event, the
// repaint of the changed labels included.
void ChallengeScreenBenchmark::keyHandledAndRepainted()
{
    QFETCH(DesignFit, fit);
    RunningScreen s(fit);
    QVERIFY(s.Begin());
    QWindow* window = s.Window()->windowHandle();
    QBENCHMARK
    {
        const QChar c = s.NextKey();
        QTest::keyClick(window, c.toLatin1());
        QCoreApplication::processEvents();
    }
    QVERIFY(s.Box()->isEnabled());
}

void ChallengeScreenBenchmark::tickHandled()
{
    RunningScreen s;
    QVERIFY(s.Begin());
    ChallengeWindow* window = s.Window();
    window->Timer1()->stop(); // the benchmark ticks by itself
    QBENCHMARK
    {
        s.NextTickStamp();
        window->TickTimer1();
    }
    QVERIFY(s.screen.Rules().View().timerOn);
}

void ChallengeScreenBenchmark::tickHandledAndRepainted()
{
    QFETCH(DesignFit, fit);
    RunningScreen s(fit);
    QVERIFY(s.Begin());
    ChallengeWindow* window = s.Window();
    window->Timer1()->stop();
    QBENCHMARK
    {
        s.NextTickStamp();
        window->TickTimer1();
        QCoreApplication::processEvents();
    }
    QVERIFY(s.screen.Rules().View().timerOn);
    // The fitted rows must really run on the scaled design.
    const QWidget* clock = window->findChild<QWidget*>(QStringLiteral("Label13"));
    QCOMPARE(clock->font().pixelSize(), MapFontPixels(80, fit));
}

int main(int argc, char** argv)
{
    // A screen with room for both rows: on the offscreen platform's own 800 x 800 screen the
    // "as drawn" rows would run on a design fitted to it.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZORVICK_OFFSCREEN_CONFIG);
    PrepareToolkitEnvironment(); // the program's own settings (96 dpi, no toolkit scaling)
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    ChallengeScreenBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_challenge_screen.moc"
