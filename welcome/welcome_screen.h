// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "layouts/design/design_fit.h"
#include "layouts/pair/layout_pair.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCloseEvent;
class QEvent;
class QShowEvent;

namespace Ui {
class WelcomeDesign;
}

namespace zorvick {

class ChallengeScreen;
class LinkOpener;

// The welcome screen, A0 for the wide layout pair and B0 for the 4:3 pair: the
// title, the rules, the maker's links and credits, the name box where the pupil
// signs in, Enter to the challenge screen of the same pair, and Exit.
//
// The screen is loaded once per run: its Load handler runs when it is first
// shown, and it is never unloaded. Exit and the window's close box both call the
// exit action given at construction; the screen never ends the program itself.
class WelcomeScreen : public QWidget {
    Q_OBJECT

public:
    WelcomeScreen(LayoutPair pair, LinkOpener& links, std::function<void()> exitAction, QWidget* parent = nullptr);
    // The same, with the design (of this screen and of its challenge screen) fitted to a
    // screen that does not have the layout's mode.
    WelcomeScreen(LayoutPair pair, const DesignFit& fit, LinkOpener& links, std::function<void()> exitAction,
                  QWidget* parent = nullptr);
    ~WelcomeScreen() override;

    WelcomeScreen(const WelcomeScreen&) = delete;
    WelcomeScreen& operator=(const WelcomeScreen&) = delete;

    LayoutPair Pair() const { return pair_; }

    // The signed-in pupil's name: from the Load handler on, always the name box's
    // text as it stands; empty before.
    QString PupilName() const { return pupilName_; }

    // The challenge screen of this pair, once Enter has created it; null before.
    zorvick::ChallengeScreen* Challenge() const { return challenge_.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void Text1Change();
    void Text1KeyPress(int characterCode);
    void Command0Click();
    void Command1Click();
    void Label1Click();
    void Label3Click();
    void ChallengeWentBack();
    void RequestExit();

    // True when `event` completes a left click on `label`: pressed and released
    // over it.
    bool IsClickOn(QObject* label, QEvent* event);

    LayoutPair pair_;
    DesignFit fit_;
    LinkOpener& links_;
    std::function<void()> exitAction_;
    std::unique_ptr<Ui::WelcomeDesign> ui_;
    std::unique_ptr<zorvick::ChallengeScreen> challenge_;
    QString pupilName_;
    QObject* pressedLink_ = nullptr;
    bool loaded_ = false;
    bool exitRequested_ = false;
};

} // namespace zorvick
