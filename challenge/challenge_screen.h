// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "challenge/rules/challenge_rules.h"
#include "challenge/screen_time.h"
#include "layouts/design/design_fit.h"
#include "layouts/pair/layout_pair.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QEventLoop;
class QWidget;

namespace zorvick {

class ChallengeWindow;

// The challenge screen object (A1 for the wide layout, B1 for the 4:3 one).
// It lives for the whole run and keeps the rules, whose instance variables
// survive unloading; its window exists only while the screen is loaded.
class ChallengeScreen : public QObject {
    Q_OBJECT
public:
    // `pupilName` is read once at every load; `time` is the real clock and input unless
    // a test gives its own.
    ChallengeScreen(LayoutPair pair, std::function<QString()> pupilName, ScreenTime time = {},
                    QObject* parent = nullptr);
    // The same, with the design fitted to a screen that does not have the layout's mode.
    ChallengeScreen(LayoutPair pair, const DesignFit& fit, std::function<QString()> pupilName, ScreenTime time = {},
                    QObject* parent = nullptr);
    ~ChallengeScreen() override;
    Q_DISABLE_COPY_MOVE(ChallengeScreen)

    // Loads the screen unless it is loaded, then shows it maximized and
    // brings it to the front. A loaded screen is not loaded again.
    void Show();
    // As Show, with the window application-modal; returns once the screen
    // has been unloaded (Back or the close box).
    void ShowModal();

    bool IsLoaded() const;
    // The window while the screen is loaded, otherwise null.
    QWidget* Window() const;
    const ChallengeRules& Rules() const { return rules_; }

signals:
    // Back (or the close box) has unloaded the screen; the welcome screen
    // shows itself again.
    void wentBack();

private:
    void Load();
    void Unload();
    void Back();
    void BringToFront();

    LayoutPair pair_;
    DesignFit fit_;
    std::function<QString()> pupilName_;
    ScreenTime time_;
    ChallengeRules rules_;
    QPointer<ChallengeWindow> window_;
    QEventLoop* modalLoop_ = nullptr;
};

} // namespace zorvick
