// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "tests/fuzz/rules_model.h"

#include <cmath>
#include <cstdlib>

namespace model {
namespace {

// Replays the challenge as plain state changes: Load sets the opening texts, Start stamps the
// times and raises the expected number, Key gathers digits in box and judges them on Enter, and
// Tick refreshes the two clocks. Key and Tick hand a failed attempt to EndAttempt, which switches
// the typing box off and brings Command3 up for PlayAgain. The six public calls that change state
// begin with BeginEvent, so ending, resultsShown and keyCancelled tell of the latest event alone.
// Times come in as milliseconds from the caller; no clock is read.
const char* const kBackspaceMessage = "不能退格，挑战结束！";
const char* const kNonDigitMessage = "按了非数字键,挑战结束!";
const char* const kWrongNumberMessage = "数字输入错误，挑战结束！";
const char* const kKeyGapMessage = "两次按键时间超过2秒,挑战结束!";
const char* const kTimeOfDayMessage = "时间到!";

// The length test also keeps the subtraction from wrapping: a text no longer than count comes back
// whole.
std::string Last(const std::string& text, std::size_t count)
{
    return text.size() <= count ? text : text.substr(text.size() - count);
}

// Whole milliseconds between two stamps of one day.
std::int64_t Between(double from, double to)
{
    return static_cast<std::int64_t>(to - from);
}

// Rounds down, not towards zero, which matters for a negative interval: -1 ms is second -1, where
// integer division would give 0.
std::int64_t FloorSeconds(std::int64_t ms)
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(ms) / 1000.0));
}

// Remainder by 1000 with the sign of the interval, in tenths of hundredths,
// rounded half to even (the default rounding of the floating-point unit).
std::int64_t Hundredths(std::int64_t ms)
{
    // 1234 ms leaves 234 and gives 23; the ties 125 and 135 both go to the even neighbour, 12 and
    // 14. From 996 on the result is 100, which HundredthsText has to cope with.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(ms % 1000) / 10.0));
}

std::string HundredthsText(std::int64_t h)
{
    const std::string digits = std::to_string(h);
    // Two digits come out in each case: 7 gives "07", and 100 gives "00" with no carry into the
    // seconds. Negative values take the first branch, so -25 gives "05" and the sign is lost.
    return h < 10 ? "0" + Last(digits, 1) : Last(digits, 2);
}

std::string KeyGapSecondsText(std::int64_t s)
{
    // Keeps the last digit below 10 and the last two from there on: -1 shows as "1", 123 as "23".
    return Last(std::to_string(s), s < 10 ? 1 : 2);
}

// The typed text as a number: only a non-empty run of digits is one, and it
// is compared digit by digit, so no length overflows.
bool IsTheNumber(const std::string& text, std::int64_t number)
{
    if (text.empty() || number < 0)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    // Leading zeros don't count, but the last digit stays even if it is a zero: "007" matches 7
    // and "000" matches 0.
    std::size_t first = 0;
    while (first + 1 < text.size() && text[first] == '0')
        ++first;
    return text.substr(first) == std::to_string(number);
}

// A duration label's number (the labels hold digits only).
std::int64_t LabelNumber(const std::string& text)
{
    return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

std::int64_t GradeOf(std::int64_t score)
{
    // Integer division drops the started hundred: 999 gives 9, 1000 and above give 10.
    return score >= 1000 ? 10 : score / 100;
}

bool Screen::CanFocus(Focus control) const
{
    switch (control) {
    case Focus::Command1:
        return command1Enabled;
    case Focus::Text1:
        return text1Enabled;
    case Focus::Command3:
        return command3Visible && command3Enabled;
    case Focus::Command2:
        return true;
    case Focus::None:
        break;
    }
    return false;
}

// Clears the flag first, so that CanFocus already sees the control as disabled. The focus moves
// only if this control held it and can't keep it.
void Screen::Disable(Focus control)
{
    switch (control) {
    case Focus::Command1:
        command1Enabled = false;
        break;
    case Focus::Text1:
        text1Enabled = false;
        break;
    case Focus::Command3:
        command3Enabled = false;
        break;
    default:
        break;
    }
    if (focus != control || CanFocus(control))
        return;
    // The tab order, searched as a ring. The control must be one of these four, because the loop
    // that looks for its place has no other end.
    const Focus order[] = {Focus::Command1, Focus::Text1, Focus::Command3, Focus::Command2};
    int at = 0;
    while (order[at] != control)
        ++at;
    // Three steps reach the other three controls. With Text1 disabled, Command3 is tried first,
    // then Command2, which can take the focus at any time.
    for (int step = 1; step < 4; ++step) {
        const Focus next = order[(at + step) % 4];
        if (CanFocus(next)) {
            focus = next;
            return;
        }
    }
    focus = Focus::None;
}

void Screen::BeginEvent()
{
    ending = Ending::None;
    resultsShown = 0;
    keyCancelled = false;
}

void Screen::Load(const std::string& name)
{
    BeginEvent();
    // The controls come back in their design state...
    label1 = "Label1";
    label2 = "0";
    label3 = "";
    label4 = "2789";
    label6 = "9999";
    label7 = "Label7";
    label8 = "Label8";
    label9 = "√";
    label11 = "00";
    label13 = "00";
    label14 = "0999";
    label15 = "7";
    label17 = ":";
    label21 = "8888";
    label23 = "88";
    caption = "FormA1";
    text1Enabled = command1Enabled = command3Visible = command3Enabled = timerOn = true;
    focus = Focus::Command1;
    box = "3789";
    // ...and the Load handler runs.
    caption = "Zorvick";
    label8 = name;
    label6.clear();
    command3Visible = false;
    // Also empties label9 and box, so the design's mark and sample number don't outlast the load.
    // The clock labels 2, 11, 13 and 14 keep their design texts.
    ResetDisplay();
    label7 = "Zorvick";
    label15.clear();
    label17.clear();
    label21.clear();
    label23.clear();
    timerOn = false;
    best = 0;
}

void Screen::ResetDisplay()
{
    label9.clear();
    expected = 0;
    box.clear();
    label1 = " ";
    label4.clear();
    command1Enabled = true;
}

void Screen::Start(double now)
{
    BeginEvent();
    if (!command1Enabled)
        return; // a disabled button takes no click
    focus = Focus::Command1;
    startTime = now;
    // The first key gap is measured from the click, as no key has been pressed yet.
    lastKeyTime = now;
    timerOn = true;
    backspaceEnded = false;
    label1.clear();
    if (expected <= 200) {
        // Must come before Command1 is disabled below: the focus then passes to the next control
        // that can take it, which is Text1.
        text1Enabled = true;
        expected += 1;
        box.clear();
        Disable(Focus::Command1);
    } else {
        command3Enabled = true;
    }
}

void Screen::PlayAgain()
{
    BeginEvent();
    if (!CanFocus(Focus::Command3))
        return;
    focus = Focus::Command3;
    ResetDisplay();
    Disable(Focus::Command3);
    command1Enabled = true;
    // Disabling Command3 has just passed the focus to Command2, the next in the ring, so it has to
    // be set by hand.
    focus = Focus::Command1;
    label2 = "0";
    label11 = "00";
    label13 = "00";
    label14 = "0";
}

// Expected is the number still due, so the score is one less: failing at 124 scores 123, grade 1.
// The lowered value stays in expected until ResetDisplay, so this must run once per attempt.
void Screen::ShowResult()
{
    ++resultsShown;
    expected -= 1;
    const std::int64_t score = expected;
    if (score > best) {
        best = score;
        label6 = std::to_string(score);
        label21 = label14;
        label23 = label13;
        label3 = std::to_string(GradeOf(score));
    }
    // Also entered right after a new best, where the times are equal and nothing changes. On a
    // tied score the shorter time wins, seconds before hundredths: 90 and 05 beats 90 and 40.
    if (score == best) {
        label6 = std::to_string(score);
        const std::int64_t seconds = LabelNumber(label14);
        const std::int64_t bestSeconds = LabelNumber(label21);
        const bool shorter =
            seconds < bestSeconds || (seconds == bestSeconds && LabelNumber(label13) < LabelNumber(label23));
        // An empty label21 means that no best time is stored yet, as when the first attempt after
        // Load scores 0.
        if (!label21.empty() && shorter) {
            label21 = label14;
            label23 = label13;
        }
    }
}

void Screen::OfferPlayAgain()
{
    command3Visible = true;
    command3Enabled = true;
    focus = Focus::Command3;
}

void Screen::EndAttempt(Ending how)
{
    ending = how;
    switch (how) {
    case Ending::Backspace:
        label9 = "×";
        Disable(Focus::Text1);
        backspaceEnded = true;
        OfferPlayAgain();
        ShowResult();
        label1 = kBackspaceMessage;
        timerOn = false;
        break;
    case Ending::NonDigit:
    case Ending::KeyGap:
        timerOn = false;
        Disable(Focus::Text1);
        label9.clear();
        ShowResult();
        label1 = how == Ending::NonDigit ? kNonDigitMessage : kKeyGapMessage;
        OfferPlayAgain();
        break;
    case Ending::WrongNumber:
        label9 = "×";
        Disable(Focus::Text1);
        timerOn = false;
        ShowResult();
        label1 = kWrongNumberMessage;
        Disable(Focus::Command1);
        OfferPlayAgain();
        break;
    // The one ending that records no result. It doesn't focus Command3 either: the focus stays
    // where Disable has passed it.
    case Ending::TimeOfDay:
        Disable(Focus::Text1);
        timerOn = false;
        Disable(Focus::Command1);
        command3Visible = true;
        command3Enabled = true;
        label13 = "00";
        label1 = kTimeOfDayMessage;
        break;
    case Ending::None:
        break;
    }
}

void Screen::Key(int code, double now)
{
    BeginEvent();
    if (!text1Enabled) {
        keyCancelled = true; // a disabled box takes no key
        return;
    }
    focus = Focus::Text1;
    lastKeyTime = now;
    timerOn = true;
    label1.clear();
    if (code == 8) {
        EndAttempt(Ending::Backspace);
        keyCancelled = true;
    } else if (code == 13) {
        // An empty box is no number, so Enter without digits ends the attempt as a wrong number.
        if (IsTheNumber(box, expected)) {
            label9 = "√";
            expected += 1;
            // Shows the number just typed, with a space before it and cut to four characters: 7
            // gives " 7", 1234 gives "1234".
            label4 = Last(" " + std::to_string(expected - 1), 4);
            box.clear();
        } else {
            EndAttempt(Ending::WrongNumber);
        }
    } else if (code >= '0' && code <= '9') {
        label9.clear();
        box += static_cast<char>(code);
    } else {
        EndAttempt(Ending::NonDigit);
        keyCancelled = true;
    }
}

void Screen::Tick(double now)
{
    BeginEvent();
    if (!timerOn)
        return;
    const std::int64_t gap = Between(lastKeyTime, now);
    if (!backspaceEnded) {
        const std::int64_t seconds = FloorSeconds(gap);
        label2 = KeyGapSecondsText(seconds);
        label11 = HundredthsText(Hundredths(gap));
        // At 1999 ms the attempt goes on, at 2000 it ends, with the gap labels already showing the
        // final gap.
        if (gap >= 2000)
            EndAttempt(Ending::KeyGap);
    }
    // Runs even when the key gap has just ended the attempt, so label14 and label13 move on past
    // the values that ShowResult read.
    const std::int64_t elapsed = Between(startTime, now);
    // A stamp below the start means the day's count has begun again: start 86399000 and now 500
    // give -86398500. The gap is then negative too and can't reach 2000.
    if (elapsed < 0) {
        EndAttempt(Ending::TimeOfDay);
    } else {
        label14 = std::to_string(FloorSeconds(elapsed));
        label13 = HundredthsText(Hundredths(elapsed));
    }
}

void Screen::FocusOn(Focus control)
{
    BeginEvent();
    if (CanFocus(control))
        focus = control;
}

} // namespace model
