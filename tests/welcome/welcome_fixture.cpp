// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "tests/welcome/welcome_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QTest>

using namespace zorvick;

// Builds a welcome screen whose exit action only counts calls, so a test goes on after Exit, and
// drives it as a user would. ShowAndActivate() comes before the window helpers, which need a
// window handle and, for keys, the focus. The helpers send input to the window, leaving Qt to pick
// the receiving control.
WelcomeFixture::WelcomeFixture(LayoutPair pair)
    : screen_(std::make_unique<WelcomeScreen>(pair, links_, [this] { ++exitCalls_; }))
{
}

WelcomeFixture::~WelcomeFixture() = default;

bool WelcomeFixture::ShowAndActivate()
{
    screen_->show();
    screen_->activateWindow();
    return QTest::qWaitForWindowActive(screen_.get());
}

bool WelcomeFixture::VisitChallenge(const std::function<void(ChallengeScreen&)>& whileOpen)
{
    auto* enter = Find<QPushButton>("Command0");
    if (!enter)
        return false;
    bool visited = false;
    auto visit = [this, &whileOpen, &visited] {
        ChallengeScreen* challenge = screen_->Challenge();
        if (!challenge || !challenge->IsLoaded())
            return;
        visited = true;
        whileOpen(*challenge);
        if (auto* back = FindOnChallenge<QPushButton>(*challenge, "Command2"))
            QTest::mouseClick(back, Qt::LeftButton);
    };
    if (screen_->Pair() == LayoutPair::Wide) {
        // Enter waits inside the modal showing; the visit runs from within it.
        QObject guard;
        // Queued before the click, which does not return while the challenge screen is open. When
        // guard goes out of scope, timers still pending are dropped, so no callback outlives the
        // local variables it refers to.
        QTimer::singleShot(0, &guard, visit);
        // Should Back fail to end the wait, closing the window still does.
        QTimer::singleShot(10000, &guard, [this] {
            if (screen_->Challenge() && screen_->Challenge()->Window())
                screen_->Challenge()->Window()->close();
        });
        QTest::mouseClick(enter, Qt::LeftButton);
    } else {
        QTest::mouseClick(enter, Qt::LeftButton);
        visit();
    }
    // False if the challenge screen never loaded or is still loaded after Back.
    return visited && screen_->Challenge() && !screen_->Challenge()->IsLoaded();
}

void ClickThroughWindow(QWidget* control)
{
    QWidget* top = control->window();
    QWindow* window = top->windowHandle();
    const QPoint centre = control->mapTo(top, control->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

void TypeThroughWindow(QWindow* window, const QString& text)
{
    const QList<uint> codes = text.toUcs4();
    // Goes by code point, so a character made of two UTF-16 units arrives as one key event instead
    // of two broken halves.
    for (const uint value : codes) {
        const auto code = static_cast<char32_t>(value);
        const QString typed = QString::fromUcs4(&code, 1);
        if (code < 0x80 && QChar(static_cast<char16_t>(code)).isPrint()) {
            QTest::keyClick(window, static_cast<char>(code));
        } else {
            // What a keyboard layout or key map that types this character sends.
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, typed, Qt::NoModifier);
        }
    }
}

void PressReturn(QWindow* window)
{
    QTest::keyClick(window, Qt::Key_Return);
}
