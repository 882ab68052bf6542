// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "challenge/clock_frames.h"
#include "challenge/rules/challenge_rules.h"
#include "challenge/screen_time.h"
#include "layouts/design/design_fit.h"
#include "layouts/pair/layout_pair.h"

#include <QWidget>

#include <array>
#include <memory>
#include <utility>

class QCloseEvent;
class QLabel;
class QTimer;

namespace Ui {
class ChallengeDesign;
}

namespace zorvick {

// The window of the challenge screen, built from the design (moved left for
// the 4:3 layout). It shows the rules' state on its controls, setting only
// what changed since it last showed it (the running clocks once per frame),
// and hands every click, typed character and tick of Timer1 to the rules with
// a stamp from the clock.
class ChallengeWindow : public QWidget {
    Q_OBJECT
public:
    // `fit` places the design on a screen that does not have the layout's mode.
    ChallengeWindow(LayoutPair pair, ChallengeRules& rules, ScreenTime time, const DesignFit& fit = {});
    ~ChallengeWindow() override;
    Q_DISABLE_COPY_MOVE(ChallengeWindow)

    // Load handler of the form: the rules start from the design state with
    // the pupil's name, and the window shows it.
    void RunLoad(std::string_view pupilName);

    // Cuts the window off from the rules: no handler runs any more and Timer1
    // stops. Called when the screen is unloaded, before the window goes.
    void Retire();

    QTimer* Timer1() const { return timer1_; }

public slots:
    // Timer handler of Timer1.
    void TickTimer1();

signals:
    // Back was clicked, or the window's close box pressed.
    void backRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClickStart();
    void ClickPlayAgain();
    bool JudgeCharacter(char32_t code);
    void Apply(const BoxEffects& effects);
    void ShowView();
    void ShowTexts(const ChallengeView& view);
    void ShowControlStates(const ChallengeView& view);
    void ShowTimer(const ChallengeView& view);
    QLabel* LabelWidget(Label label) const;
    QWidget* WidgetOf(Control control) const;
    Control ControlOf(const QObject* widget) const;
    void ReadShownState();

    std::unique_ptr<Ui::ChallengeDesign> ui_;
    ChallengeRules* rules_;
    ScreenTime time_;
    QTimer* timer1_;
    bool takingWaitingInput_ = false;
    std::array<QLabel*, kLabelCount> labels_{};
    ChallengeView shown_; // what the controls show now
    // The clocks' hundredths change every tick, faster than anyone reads them; the controls
    // show them 30 times a second, which halves what the paints and their transfers to the
    // display cost, the larger part of a running attempt's CPU.
    static constexpr double kClockFrameMs = 1000.0 / 30.0;
    ClockFrames clockFrames_{kClockFrameMs};
};

} // namespace zorvick
