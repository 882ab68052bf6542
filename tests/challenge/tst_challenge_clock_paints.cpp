// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// What the screen shows of the two clocks: Timer1 ticks every 7 ms, the clocks are shown
// once per display frame, and every ending shows the last tick's values at once. The tests
// run Timer1's ticks themselves, with stamps they choose.
#include "challenge/rules/challenge_messages.h"
#include "tests/challenge/screen_fixture.h"
#include "tests/support/paint_counter.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <array>
#include <cstdlib>

using namespace zorvick;
using namespace zorvick::testing;

namespace {

constexpr std::array<const char*, 4> kClockLabels{"Label14", "Label13", "Label2", "Label11"};

// Installed as an event filter: counts the events of one type.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};

// The pixels the screen shows where `label` is.
QImage OnScreen(const OpenScreen& s, const char* name)
{
    const QLabel* label = s.Label(name);
    const QPoint at = label->mapTo(s.Window(), QPoint(0, 0));
    return s.Window()
        ->screen()
        ->grabWindow(s.Window()->winId(), at.x(), at.y(), label->width(), label->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels `label` draws for the text it holds.
QImage Drawn(const OpenScreen& s, const char* name)
{
    return s.Label(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same picture, but for the edge smoothing of the glyphs: the toolkit may smooth one
// glyph a level or two differently from one paint to the next once other texts have been
// drawn in between; a different digit differs by far more.
bool LookAlike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    constexpr int kSmoothing = 16;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kSmoothing || std::abs(qGreen(p) - qGreen(q)) > kSmoothing
                || std::abs(qBlue(p) - qBlue(q)) > kSmoothing)
                return false;
        }
    }
    return true;
}

// Every clock label on the screen shows the text it holds.
bool ClocksShowTheirTexts(const OpenScreen& s)
{
    for (const char* name : kClockLabels) {
        if (!LookAlike(OnScreen(s, name), Drawn(s, name)))
            return false;
    }
    return true;
}

// The same, leaving the labels' own pictures, drawn for the comparison, out of `counter`.
bool ClocksShowTheirTexts(const OpenScreen& s, PaintCounter& counter)
{
    counter.grabbing = true;
    const bool shown = ClocksShowTheirTexts(s);
    counter.grabbing = false;
    return shown;
}

} // namespace

class ChallengeClockPaintsTest : public QObject {
    Q_OBJECT
private slots:
    void paintedOncePerFrame();
    void ticksAskNoRelayout();
    void endingShowsTheLastTick_data();
    void endingShowsTheLastTick();
    void playAgainShowsTheResetClocks();
};

// Ticks 7 ms apart change the hundredths at almost every tick; the screen shows them once
// per 1/30 s, at the first tick of each frame, and the labels hold just what the screen
// shows. The test runs each tick itself, so the paints follow from the stamps alone. The
// first tick comes 11 ms after Start (4 ms late); frames begin at the ticks at 11, 46, 81
// and 116 ms (the second frame from 44.3 ms, the third from 77.7 ms, the fourth from 111).
void ChallengeClockPaintsTest::paintedOncePerFrame()
{
    OpenScreen s;
    QVERIFY(s.Open());
    s.DriveTicks();
    const double start = s.clock.now;
    s.Click("Command1");
    QCoreApplication::processEvents(); // Start's own repaint
    PaintCounter counter;
    s.Label("Label13")->installEventFilter(&counter);
    struct Step {
        int ms;                 // since Start
        const char* hundredths; // shown: that of the frame's first tick (a half goes to the
                                // even neighbour: 25 ms is "02", 95 ms "10")
        int paints;             // the paints of Label13 so far
    };
    constexpr std::array<Step, 15> kSteps{{{11, "01", 1},
                                           {18, "01", 1},
                                           {25, "01", 1},
                                           {32, "01", 1},
                                           {39, "01", 1},
                                           {46, "05", 2},
                                           {53, "05", 2},
                                           {60, "05", 2},
                                           {67, "05", 2},
                                           {74, "05", 2},
                                           {81, "08", 3},
                                           {88, "08", 3},
                                           {95, "08", 3},
                                           {102, "08", 3},
                                           {116, "12", 4}}};
    for (const Step& step : kSteps) {
        QVERIFY(s.Tick(start + step.ms));
        QCoreApplication::processEvents();
        QCOMPARE(s.Text("Label13"), QString::fromLatin1(step.hundredths));
        QVERIFY2(counter.paints == step.paints, qPrintable(QStringLiteral("tick at %1 ms: %2 paints, expected %3")
                                                               .arg(step.ms)
                                                               .arg(counter.paints)
                                                               .arg(step.paints)));
        QVERIFY2(ClocksShowTheirTexts(s, counter),
                 qPrintable(QStringLiteral("tick at %1 ms: the screen shows another text").arg(step.ms)));
    }
}

// A new clock text changes nothing of the window's arrangement: the ticks post no
// relayout to the window, each of which would wake the event loop once more.
void ChallengeClockPaintsTest::ticksAskNoRelayout()
{
    OpenScreen s;
    QVERIFY(s.Open());
    s.DriveTicks();
    const double start = s.clock.now;
    s.Click("Command1");
    QCoreApplication::processEvents();
    EventCounter relayouts(QEvent::LayoutRequest);
    s.Window()->installEventFilter(&relayouts);
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(s.Tick(start + 1000 + 7 * k));
        QCoreApplication::processEvents();
    }
    // The last frame began at the tick at 1112 ms.
    QCOMPARE(s.Text("Label14"), "1");
    QCOMPARE(s.Text("Label13"), "11");
    s.Type("1\r");
    QCoreApplication::processEvents();
    QCOMPARE(s.Text("Label4"), " 1");
    QCOMPARE(relayouts.Count(), 0);
}

void ChallengeClockPaintsTest::endingShowsTheLastTick_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("2-second key gap") << "gap";
    QTest::newRow("Backspace") << "\b";
    QTest::newRow("a letter") << "x";
    QTest::newRow("wrong number") << "7\r";
    QTest::newRow("midnight") << "midnight";
}

// The last ticks before an ending fall into a frame already shown, so the screen has not
// shown them yet; the ending shows the clocks at once, with the last tick's values.
void ChallengeClockPaintsTest::endingShowsTheLastTick()
{
    QFETCH(QString, ending);
    OpenScreen s;
    const bool midnight = ending == QLatin1String("midnight");
    if (midnight)
        s.clock.now = 24 * 3600 * 1000.0 - 1500;
    QVERIFY(s.Open());
    s.DriveTicks();
    s.Click("Command1");
    s.clock.now += 300;
    s.Type("1\r");
    const double lastKey = s.clock.now;
    const double lastTick = midnight ? 24 * 3600 * 1000.0 - 1 : lastKey + 1994;

    // The first tick begins a frame and is shown; the next two fall into it and change
    // the hundredths, which the screen does not show yet.
    QVERIFY(s.Tick(lastTick - 20));
    QVERIFY(s.Tick(lastTick - 10));
    QVERIFY(s.Tick(lastTick));
    QCoreApplication::processEvents();
    QCOMPARE(s.Text("Label14"), midnight ? "1" : "2");
    QCOMPARE(s.Text("Label13"), midnight ? "48" : "27");
    QVERIFY(ClocksShowTheirTexts(s));
    if (ending == QLatin1String("gap")) {
        QVERIFY(s.Tick(lastKey + 2000));
        QCOMPARE(s.Text("Label1"), QString::fromUtf8(messages::kKeyGapEnding));
        QCOMPARE(s.Text("Label2"), "2");
        QCOMPARE(s.Text("Label11"), "00");
    } else if (midnight) {
        QVERIFY(s.Tick(3));
        QCOMPARE(s.Text("Label1"), QString::fromUtf8(messages::kTimeOfDayEnding));
        QCOMPARE(s.Text("Label13"), "00");
        QCOMPARE(s.Text("Label14"), "1");
    } else {
        s.Type(ending);
        QVERIFY(!s.Box()->isEnabled());
        QCOMPARE(s.Text("Label14"), "2");
        QCOMPARE(s.Text("Label13"), "29");
        QCOMPARE(s.Text("Label11"), "99");
    }
    QVERIFY(!s.Timer1()->isActive());
    QCoreApplication::processEvents();
    QVERIFY(ClocksShowTheirTexts(s));
}

// Play again puts "0" and "00" on the screen, not only into the labels.
void ChallengeClockPaintsTest::playAgainShowsTheResetClocks()
{
    OpenScreen s;
    QVERIFY(s.Open());
    s.DriveTicks();
    const double start = s.clock.now;
    s.Click("Command1");
    QVERIFY(s.Tick(start + 1234));
    QVERIFY(s.Tick(start + 1238));
    s.Type("\b");
    QCoreApplication::processEvents();
    QCOMPARE(s.Text("Label13"), "24");
    QVERIFY(ClocksShowTheirTexts(s));
    const QImage ended = OnScreen(s, "Label13");
    s.Click("Command3");
    QCOMPARE(s.Text("Label14"), "0");
    QCOMPARE(s.Text("Label13"), "00");
    QCoreApplication::processEvents();
    QVERIFY(ClocksShowTheirTexts(s));
    QVERIFY(OnScreen(s, "Label13") != ended);
}

ZORVICK_SCREEN_TEST_MAIN(ChallengeClockPaintsTest)
#include "tst_challenge_clock_paints.moc"
