// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

// A challenge screen opened on the offscreen platform with a clock that
// moves only when the test moves it, and helpers that drive it the way a
// pupil does: keys into the focused window, clicks on the buttons.

#include "challenge/challenge_screen.h"
#include "challenge/challenge_window.h"
#include "layouts/fonts/design_fonts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QTest>

#include <functional>

namespace zorvick::testing {

inline constexpr double kTenOClock = 10 * 3600 * 1000.0;

struct ManualClock {
    double now = kTenOClock;
};

class OpenScreen {
public:
    explicit OpenScreen(LayoutPair pair = LayoutPair::Wide, QString name = QStringLiteral("小明"))
        : pupilName(std::move(name)), screen(
                                          pair,
                                          [this] {
                                              ++nameReads;
                                              return pupilName;
                                          },
                                          ScreenTime{[this] { return clock.now; },
                                                     [this] {
                                                         ++waitingInputTaken;
                                                         if (waitingInput)
                                                             waitingInput();
                                                     }})
    {
    }

    ManualClock clock;
    // What a tick that would end the attempt finds waiting (keys typed meanwhile), and
    // how often it looked.
    std::function<void()> waitingInput;
    int waitingInputTaken = 0;
    QString pupilName;
    int nameReads = 0;
    ChallengeScreen screen;

    // Shows the screen and waits until its window has the keyboard.
    bool Open()
    {
        screen.Show();
        return screen.Window() != nullptr && QTest::qWaitForWindowActive(screen.Window());
    }

    QWidget* Window() const { return screen.Window(); }
    const ChallengeRules& Rules() const { return screen.Rules(); }
    template <typename T = QWidget> T* Find(const char* name) const
    {
        return Window() == nullptr ? nullptr : Window()->findChild<T*>(QString::fromLatin1(name));
    }
    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QString Text(const char* label) const { return Label(label)->text(); }
    QLineEdit* Box() const { return Find<QLineEdit>("Text1"); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QTimer* Timer1() const { return Window()->findChild<QTimer*>(QStringLiteral("Timer1")); }
    static QWidget* Focused() { return QApplication::focusWidget(); }

    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    // One key on the window, which hands it to the control that has the
    // focus; `text` is what the platform puts into the event.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QTest::sendKeyEvent(QTest::Click, Window()->windowHandle(), key, text, modifiers);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Window()->windowHandle(), key, modifiers);
    }

    // Types each character as one key: "\r" is Enter, "\b" Backspace.
    void Type(const QString& keys)
    {
        for (const QChar c : keys) {
            if (c == u'\r')
                Key(Qt::Key_Return);
            else if (c == u'\b')
                Key(Qt::Key_Backspace);
            else
                QTest::keyClick(Window()->windowHandle(), c.toLatin1());
        }
    }

    // Opens the screen, clicks Start, and `after` milliseconds later types `keys`; gives
    // the stamp of those keys (0 when the screen did not open).
    double StartThenType(double after, const QString& keys)
    {
        if (!Open())
            return 0;
        const double start = clock.now;
        Click("Command1");
        clock.now = start + after;
        Type(keys);
        return clock.now;
    }

    // Types "1\r2\r...last\r".
    void TypeNumbers(int first, int last)
    {
        for (int n = first; n <= last; ++n)
            Type(QString::number(n) + u'\r');
    }

    // Moves the clock to `stamp` and waits for the next tick of the running
    // Timer1; false when the timer does not tick.
    bool TickAt(double stamp)
    {
        clock.now = stamp;
        QSignalSpy tick(Timer1(), &QTimer::timeout);
        return tick.wait(1000);
    }

    // From now on the open window's Timer1 still runs and stops as the window says, but its
    // ticks no longer reach the window: the test runs each tick itself with Tick, so what a
    // tick does follows from the stamps alone, whatever the machine's load.
    void DriveTicks() { QObject::disconnect(Timer1(), &QTimer::timeout, Window(), nullptr); }

    // Moves the clock to `stamp` and runs one tick of Timer1 at once; false when Timer1 is
    // switched off, so that no tick would come.
    bool Tick(double stamp)
    {
        auto* window = qobject_cast<ChallengeWindow*>(Window());
        if (window == nullptr || !Timer1()->isActive())
            return false;
        clock.now = stamp;
        window->TickTimer1();
        return true;
    }
};

// Widget tests run on a 1366 x 768 offscreen screen, the wide display mode,
// so that every control of the maximized window can be clicked.
inline void UseWideOffscreenScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZORVICK_OFFSCREEN_CONFIG);
}

} // namespace zorvick::testing

#define ZORVICK_SCREEN_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        zorvick::testing::UseWideOffscreenScreen();                                                                    \
        QApplication app(argc, argv);                                                                                  \
        RegisterFontSubstitutions();                                                                                   \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
