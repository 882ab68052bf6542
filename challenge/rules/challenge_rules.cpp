// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/challenge_rules.h"

#include "challenge/rules/challenge_messages.h"
#include "challenge/rules/clock_math.h"
#include "challenge/rules/display_texts.h"
#include "challenge/rules/grade.h"
#include "challenge/rules/key_codes.h"
#include "challenge/rules/typed_number.h"

#include <array>

namespace zorvick {

namespace {

// Runs a challenge attempt as a state machine over the controls in view_ and the counters in
// vars_: numbers are typed in order, each confirmed with Enter, against the clock. Load prepares
// the screen, Start opens the box and the timer, KeyPress judges each character, and Tick watches
// both the pause since the latest key and the total time. Endings by key or by pause go through
// ShowResult, which turns the expected number into a score, and then offer Command3, whose
// PlayAgain prepares the next Start. The box's text changes only through the returned BoxEffects.
constexpr int kBackspace = static_cast<int>(keys::kBackspace);
constexpr int kEnter = static_cast<int>(keys::kEnter);
constexpr std::int64_t kHighestStartNumber = 200;

// The focusable controls in tab order.
constexpr std::array<Control, 4> kTabOrder = {Control::Command1, Control::Text1, Control::Command3, Control::Command2};

// Only the ASCII digits count; a full-width digit takes the non-digit path in KeyPress and ends
// the attempt.
bool IsDigit(int code)
{
    return code >= '0' && code <= '9';
}

} // namespace

ChallengeRules::ChallengeRules() : view_(ChallengeView::Design()) {}

BoxEffects ChallengeRules::Load(std::string_view pupilName)
{
    BoxEffects effects;
    view_ = ChallengeView::Design();
    view_.caption = messages::kTitle;
    view_[Label::Label8] = pupilName;
    view_[Label::Label6].clear();
    SetCommand3Visible(false);
    ResetDisplay(effects);
    view_[Label::Label7] = messages::kTitle;
    view_[Label::Label15].clear();
    view_[Label::Label17].clear();
    // ShowResult reads an empty Label21 as "no best time yet", so this clearing belongs with the
    // reset of BestCount.
    view_[Label::Label21].clear();
    view_[Label::Label23].clear();
    // The design state has the timer on; without this, Tick would start measuring before any Start
    // or key press.
    view_.timerOn = false;
    vars_.BestCount = 0;
    return effects;
}

BoxEffects ChallengeRules::Start(double stamp)
{
    BoxEffects effects;
    if (!view_.command1Enabled)
        return effects;
    view_.focus = Control::Command1; // the click
    vars_.StartTime = stamp;
    vars_.LastKeyTime = vars_.StartTime;
    view_.timerOn = true;
    // Lets Tick measure the key gap again after an earlier attempt ended by Backspace.
    vars_.BackspaceEnded = 0;
    view_[Label::Label1].clear();
    if (vars_.ExpectedNumber <= kHighestStartNumber) {
        // Text1 is enabled before Command1 is disabled, because disabling the focused Command1
        // passes the focus to the next control that can take it. In the other order the box would
        // be skipped.
        SetText1Enabled(true);
        // ResetDisplay leaves 0 here, so the first number expected after it is 1.
        vars_.ExpectedNumber += 1;
        effects.clearText = true;
        SetCommand1Enabled(false);
    } else {
        SetCommand3Enabled(true);
    }
    return effects;
}

BoxEffects ChallengeRules::PlayAgain()
{
    BoxEffects effects;
    if (!view_.CanFocus(Control::Command3))
        return effects;
    view_.focus = Control::Command3; // the click
    ResetDisplay(effects);
    SetCommand3Enabled(false);
    SetCommand1Enabled(true);
    // Disabling Command3 has just passed the focus on to Command2, the next in tab order, so
    // Command1 must be given it explicitly.
    view_.focus = Control::Command1;
    view_[Label::Label2] = "0";
    view_[Label::Label11] = "00";
    view_[Label::Label13] = "00";
    view_[Label::Label14] = "0";
    return effects;
}

void ChallengeRules::ResetDisplay(BoxEffects& effects)
{
    view_[Label::Label9].clear();
    vars_.ExpectedNumber = 0;
    effects.clearText = true;
    view_[Label::Label1] = " ";
    view_[Label::Label4].clear();
    SetCommand1Enabled(true);
}

BoxEffects ChallengeRules::KeyPress(int code, std::string_view boxText, double stamp)
{
    BoxEffects effects;
    if (!view_.text1Enabled) {
        effects.keyCancelled = true;
        return effects;
    }
    view_.focus = Control::Text1; // keys reach the box only while it has the focus
    // Every accepted key restarts the gap that Tick measures, whatever the judging below makes of
    // it.
    vars_.LastKeyTime = stamp;
    view_.timerOn = true;
    // Cleared before the judging, since the endings write their message into the same label.
    view_[Label::Label1].clear();

    if (code == kBackspace) {
        EndByBackspace();
        effects.keyCancelled = true;
    } else if (code == kEnter) {
        JudgeText(boxText, effects);
    } else if (IsDigit(code)) {
        view_[Label::Label9].clear();
    } else {
        EndByNonDigit();
        effects.keyCancelled = true;
    }
    return effects;
}

// Judges the whole number at Enter. Empty text counts as a wrong number. With 1 expected and "1"
// in the box, the expected number becomes 2, Label4 shows the text for 1, and the box is emptied
// for the next number.
void ChallengeRules::JudgeText(std::string_view boxText, BoxEffects& effects)
{
    if (boxText.empty() || !TypedNumberEquals(boxText, vars_.ExpectedNumber)) {
        EndWrongNumber();
        return;
    }
    view_[Label::Label9] = messages::kRightMark;
    vars_.ExpectedNumber += 1;
    view_[Label::Label4] = LastNumberText(vars_.ExpectedNumber - 1);
    effects.clearText = true;
}

void ChallengeRules::EndByBackspace()
{
    view_[Label::Label9] = messages::kWrongMark;
    SetText1Enabled(false);
    // Switches off the key gap rule in Tick and TickEndsOnKeyGap until the next Start.
    vars_.BackspaceEnded = 1;
    OfferPlayAgain();
    ShowResult();
    view_[Label::Label1] = messages::kBackspaceEnding;
    view_.timerOn = false;
}

void ChallengeRules::EndByNonDigit()
{
    view_.timerOn = false;
    SetText1Enabled(false);
    view_[Label::Label9].clear();
    ShowResult();
    view_[Label::Label1] = messages::kNonDigitEnding;
    OfferPlayAgain();
}

void ChallengeRules::EndWrongNumber()
{
    view_[Label::Label9] = messages::kWrongMark;
    SetText1Enabled(false);
    view_.timerOn = false;
    ShowResult();
    view_[Label::Label1] = messages::kWrongNumberEnding;
    SetCommand1Enabled(false);
    OfferPlayAgain();
}

void ChallengeRules::Tick(double stamp)
{
    if (!view_.timerOn)
        return;
    vars_.TickTime = stamp;
    vars_.KeyGapMs = MillisecondsBetween(vars_.LastKeyTime, vars_.TickTime);
    if (KeyGapRuleApplies()) {
        vars_.ClockSeconds = static_cast<double>(WholeSeconds(vars_.KeyGapMs));
        vars_.ClockHundredths = Hundredths(vars_.KeyGapMs);
        view_[Label::Label2] = KeyGapSecondsText(static_cast<std::int64_t>(vars_.ClockSeconds));
        view_[Label::Label11] = HundredthsText(vars_.ClockHundredths);
        // EndByKeyGap does not leave the tick: the elapsed time is still handled below. ShowResult
        // has by then used Label14 and Label13 as they stood before this tick.
        if (KeyGapEndsAttempt(WholeSeconds(vars_.KeyGapMs)))
            EndByKeyGap();
    }
    const std::int32_t elapsed = MillisecondsBetween(vars_.StartTime, vars_.TickTime);
    // Stamps restart at midnight: a start at 86399000 and a tick at 500 give -86398500, which ends
    // the attempt.
    if (elapsed < 0)
        EndByTimeOfDay();
    else
        ShowElapsed(elapsed);
}

// Repeats the conditions of Tick without writing anything, so a change to the gap rule there must
// be made here too.
bool ChallengeRules::TickEndsOnKeyGap(double stamp) const
{
    return view_.timerOn && KeyGapRuleApplies()
           && KeyGapEndsAttempt(WholeSeconds(MillisecondsBetween(vars_.LastKeyTime, stamp)));
}

void ChallengeRules::ShowElapsed(std::int32_t elapsedMs)
{
    vars_.ClockSeconds = static_cast<double>(WholeSeconds(elapsedMs));
    vars_.ClockHundredths = Hundredths(elapsedMs);
    view_[Label::Label14] = DecimalText(static_cast<std::int64_t>(vars_.ClockSeconds));
    view_[Label::Label13] = HundredthsText(vars_.ClockHundredths);
}

void ChallengeRules::EndByKeyGap()
{
    view_.timerOn = false;
    SetText1Enabled(false);
    view_[Label::Label9].clear();
    ShowResult();
    view_[Label::Label1] = messages::kKeyGapEnding;
    OfferPlayAgain();
}

// Scores nothing: ShowResult is not called, so the best count and its time stay as they are.
void ChallengeRules::EndByTimeOfDay()
{
    SetText1Enabled(false);
    view_.timerOn = false;
    SetCommand1Enabled(false);
    SetCommand3Visible(true);
    SetCommand3Enabled(true);
    view_[Label::Label13] = "00";
    view_[Label::Label1] = messages::kTimeOfDayEnding;
}

void ChallengeRules::ShowResult()
{
    // The expected number has not been typed yet, so with 6 expected the score is 5. The decrement
    // is stored, so a second call for the same attempt would score one less.
    vars_.ExpectedNumber -= 1;
    const std::int64_t score = vars_.ExpectedNumber;
    if (score > vars_.BestCount) {
        vars_.BestCount = score;
        view_[Label::Label6] = DecimalText(score);
        // The best time is kept only as text in Label21 and Label23; later comparisons read it
        // back from there.
        view_[Label::Label21] = view_[Label::Label14];
        view_[Label::Label23] = view_[Label::Label13];
        view_[Label::Label3] = DecimalText(GradeOf(score));
    }
    // Also runs right after a new best, where the times are equal and nothing more changes. For a
    // repeated best, 12 seconds 40 replaces 12 seconds 55. A first score of 0 has no recorded
    // time, so only Label6 is written.
    if (score == vars_.BestCount) {
        view_[Label::Label6] = DecimalText(score);
        const bool recorded = !view_[Label::Label21].empty();
        const std::int64_t seconds = LeadingNumber(view_[Label::Label14]);
        const std::int64_t bestSeconds = LeadingNumber(view_[Label::Label21]);
        const bool shorter =
            seconds < bestSeconds
            || (seconds == bestSeconds && LeadingNumber(view_[Label::Label13]) < LeadingNumber(view_[Label::Label23]));
        if (recorded && shorter) {
            view_[Label::Label21] = view_[Label::Label14];
            view_[Label::Label23] = view_[Label::Label13];
        }
    }
}

void ChallengeRules::FocusMovedTo(Control control)
{
    // Ignores None and controls that are disabled or hidden, so a late focus report cannot put the
    // focus on them.
    if (view_.CanFocus(control))
        view_.focus = control;
}

void ChallengeRules::OfferPlayAgain()
{
    SetCommand3Visible(true);
    SetCommand3Enabled(true);
    view_.focus = Control::Command3;
}

void ChallengeRules::SetText1Enabled(bool enabled)
{
    view_.text1Enabled = enabled;
    if (!enabled)
        PassFocusFrom(Control::Text1);
}

void ChallengeRules::SetCommand1Enabled(bool enabled)
{
    view_.command1Enabled = enabled;
    if (!enabled)
        PassFocusFrom(Control::Command1);
}

void ChallengeRules::SetCommand3Visible(bool visible)
{
    view_.command3Visible = visible;
    if (!visible)
        PassFocusFrom(Control::Command3);
}

void ChallengeRules::SetCommand3Enabled(bool enabled)
{
    view_.command3Enabled = enabled;
    if (!enabled)
        PassFocusFrom(Control::Command3);
}

// When the focused control is disabled or hidden, the focus passes to the next
// control in tab order that is visible and enabled.
void ChallengeRules::PassFocusFrom(Control control)
{
    if (view_.focus != control)
        return;
    std::size_t at = 0;
    // Has no end check: the control must be in kTabOrder, which None is not.
    while (kTabOrder[at] != control)
        ++at;
    view_.focus = Control::None;
    // Starts one past the control and wraps round without returning to it: from Text1 it tries
    // Command3, Command2, then Command1.
    for (std::size_t step = 1; step < kTabOrder.size(); ++step) {
        const Control next = kTabOrder[(at + step) % kTabOrder.size()];
        if (view_.CanFocus(next)) {
            view_.focus = next;
            return;
        }
    }
}

} // namespace zorvick
