// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The floor for the game's figures: the least a Qt Widgets program does to show what the
// game shows at its simplest. bench/side_by_side.sh starts it as it starts the game, so
// each of the game's figures reads against what Qt itself costs.
//
//   floor_window            one maximized window with one label in a carried face
//   floor_window --clocks   the same, with what a running attempt cannot do without:
//                           a box that takes the keys, a 7 ms precise timer and two
//                           clocks of the challenge screen's size, drawn 30 times a second
//   floor_window --ticks    the box and the timer only: what the 7 ms tick itself costs
//
// Runs until it is ended (SIGTERM, or the window closed).
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kTickMs = 7;
constexpr qint64 kFrameMs = 1000 / 30;

// Two clocks as the challenge screen has them (80 px digits in labels of 93 x 80 and
// 173 x 80 pixels) and a box for the keys, under the floor's label. Each tick reads the
// time; a clock's text changes only when a new frame begins, so it is drawn 30 times a
// second at most and the timer itself does nothing else.
void AddClocks(QWidget& window, const QFont& digits, bool drawn)
{
    auto* box = new QLineEdit(&window);
    box->setFont(digits);
    box->setGeometry(464, 360, 537, 269);
    QObject::connect(box, &QLineEdit::returnPressed, box, &QLineEdit::clear); // the next number
    auto* seconds = new QLabel(QStringLiteral("0"), &window);
    auto* hundredths = new QLabel(QStringLiteral("00"), &window);
    seconds->setGeometry(152, 160, 173, 80);
    hundredths->setGeometry(352, 160, 93, 80);
    for (QLabel* clock : {seconds, hundredths}) {
        clock->setFont(digits);
        clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QElapsedTimer elapsed;
    elapsed.start();
    auto* timer = new QTimer(&window);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(kTickMs);
    // The slot keeps its own copy of the clock and of the frame last drawn.
    QObject::connect(timer, &QTimer::timeout, &window, [=, frame = qint64(-1)]() mutable {
        if (!drawn)
            return;
        const qint64 ms = elapsed.elapsed();
        if (ms / kFrameMs == frame)
            return;
        frame = ms / kFrameMs;
        seconds->setText(QString::number(ms / 1000));
        hundredths->setText(QStringLiteral("%1").arg(ms / 10 % 100, 2, 10, QLatin1Char('0')));
    });
    timer->start();
    box->setFocus();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool clocks = argc > 1 && std::strcmp(argv[1], "--clocks") == 0;
    const bool ticks = argc > 1 && std::strcmp(argv[1], "--ticks") == 0;
    // The carried faces, from their files beside the sources (the game loads them from its
    // resources).
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(ZORVICK_FLOOR_FACE));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        std::fprintf(stderr, "floor_window: cannot load %s; the label uses the default face\n", ZORVICK_FLOOR_FACE);
    QLabel label(QStringLiteral("数字输入挑战"));
    if (!families.isEmpty()) {
        QFont font(families.front());
        font.setPixelSize(32);
        label.setFont(font);
    }
    label.setAlignment(clocks || ticks ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
    label.setWindowTitle(QStringLiteral("floor"));
    if (clocks || ticks) {
        const QStringList mono = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(QStringLiteral(ZORVICK_FLOOR_DIGITS)));
        QFont digits(mono.isEmpty() ? QString() : mono.front());
        digits.setPixelSize(80);
        AddClocks(label, digits, clocks);
    }
    // Without a window manager nobody maximizes it: it takes the whole screen itself, as
    // the game's screens do.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        label.setGeometry(screen->geometry());
    label.showMaximized();
    label.activateWindow(); // nor gives it the keyboard
    return QApplication::exec();
}
