// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "challenge/rules/challenge_view.h"

#include <cstdint>
#include <string_view>

namespace zorvick {

// The instance variables of one challenge screen. They live as long as the
// screen object: unloading the screen keeps them, loading it again resets
// only ExpectedNumber and BestCount.
struct ChallengeVariables {
    double StartTime = 0;
    double LastKeyTime = 0;
    double TickTime = 0;
    std::int32_t KeyGapMs = 0;
    double ClockSeconds = 0;
    std::int32_t ClockHundredths = 0;
    std::int64_t ExpectedNumber = 0; // the next number to type; the score once scored
    std::int64_t BestCount = 0;
    int BackspaceEnded = 0;
};

// What a handler asks of the typing box, whose text the rules never keep.
struct BoxEffects {
    bool keyCancelled = false; // the typed character must not reach the box
    bool clearText = false;    // empty the box
};

// The rules of the challenge screen, without any toolkit: Load, Start, Play
// again, the judging of each typed character, the clock tick and the result.
// Each handler runs its steps in order on the control state (View()), which a
// screen then shows. Time always comes in as a millisecond stamp of the local
// time of day; nothing here reads a clock.
class ChallengeRules {
public:
    ChallengeRules();

    // Load handler: the controls start again from their design state.
    BoxEffects Load(std::string_view pupilName);
    // Click handler of Command1 (Start).
    BoxEffects Start(double stamp);
    // Click handler of Command3 (Play again).
    BoxEffects PlayAgain();
    // KeyPress handler of Text1 for the character `code`; `boxText` is what the
    // box holds at that moment.
    BoxEffects KeyPress(int code, std::string_view boxText, double stamp);
    // Timer handler of Timer1. Does nothing while the timer is off.
    void Tick(double stamp);
    // Whether Tick(stamp) would end the attempt on the gap since the latest key (the
    // 2-second rule). Changes nothing.
    bool TickEndsOnKeyGap(double stamp) const;

    // The toolkit moved the focus (a click, the Tab key).
    void FocusMovedTo(Control control);

    const ChallengeView& View() const { return view_; }
    const ChallengeVariables& Variables() const { return vars_; }

private:
    void ResetDisplay(BoxEffects& effects);
    void EndWrongNumber();
    void EndByBackspace();
    void EndByNonDigit();
    void EndByKeyGap();
    void EndByTimeOfDay();
    void ShowResult();
    void JudgeText(std::string_view boxText, BoxEffects& effects);
    void ShowElapsed(std::int32_t elapsedMs);
    // Whether the key gap is measured at all: not after a Backspace ending.
    bool KeyGapRuleApplies() const { return vars_.BackspaceEnded == 0; }

    void SetText1Enabled(bool enabled);
    void SetCommand1Enabled(bool enabled);
    void SetCommand3Visible(bool visible);
    void SetCommand3Enabled(bool enabled);
    void OfferPlayAgain(); // Command3 visible, enabled and focused
    void PassFocusFrom(Control control);

    ChallengeVariables vars_;
    ChallengeView view_;
};

} // namespace zorvick
