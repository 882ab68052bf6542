// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

// challenge_screen.h uses ChallengeWindow in inline code without defining it.
#include "challenge/challenge_screen.h"
#include "challenge/challenge_window.h"
#include "layouts/pair/layout_pair.h"
#include "welcome/link_opener.h"
#include "welcome/welcome_screen.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QWindow;

using zorvick::LayoutPair;
using zorvick::LinkOpener;
using zorvick::WelcomeScreen;

Q_DECLARE_METATYPE(zorvick::LayoutPair)

using zorvick::ChallengeScreen;

// Stands in for the browser start: remembers every address it was asked to open.
class RecordingLinkOpener final : public LinkOpener {
public:
    void Open(const QString& address) override { opened.append(address); }
    QStringList opened;
};

// One welcome screen with a recording link opener and a counting exit action.
class WelcomeFixture {
public:
    explicit WelcomeFixture(LayoutPair pair);
    ~WelcomeFixture();
    // The screen calls back into the fixture that made it.
    Q_DISABLE_COPY_MOVE(WelcomeFixture)

    WelcomeScreen& Screen() { return *screen_; }
    int ExitCalls() const { return exitCalls_; }
    const QStringList& OpenedLinks() const { return links_.opened; }

    // Shows the screen the way the launcher does and waits until it is active.
    bool ShowAndActivate();

    // A control of the welcome screen by its name.
    template <typename Control> Control* Find(const char* name) const
    {
        return screen_->findChild<Control*>(QString::fromLatin1(name));
    }

    // Clicks Enter and runs `whileOpen` while the challenge screen is open, then
    // clicks its Back button. For A0, whose Enter waits until the challenge screen
    // is gone, `whileOpen` runs inside that wait. Returns false if the screen did
    // not open or did not close again.
    bool VisitChallenge(const std::function<void(ChallengeScreen&)>& whileOpen);

private:
    RecordingLinkOpener links_;
    int exitCalls_ = 0;
    std::unique_ptr<WelcomeScreen> screen_;
};

// A control of a challenge screen's window by its name; null when it is unloaded.
template <typename Control> Control* FindOnChallenge(const ChallengeScreen& challenge, const char* name)
{
    QWidget* window = challenge.Window();
    return window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}

// Left click at the centre of `control`, delivered through its top-level window
// as the window system would: a window blocked by a modal one does not get it.
void ClickThroughWindow(QWidget* control);

// Types `text` into whatever has the focus in `window`, one key event per
// character (code point); Enter is typed with the Return key.
void TypeThroughWindow(QWindow* window, const QString& text);
void PressReturn(QWindow* window);
