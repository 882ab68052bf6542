// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Clicks, typed characters and clock ticks through the challenge rules, side
// by side with the reference model in rules_model.h. After every event the
// two must agree on everything the pupil sees and on the numbers behind it,
// and these must hold whatever the model says:
//  - Enter: a box holding exactly the expected number (leading zeros allowed)
//    goes on; anything else ends the attempt as a wrong number;
//  - a tick with a key gap of 2000 ms or more ends the attempt (while the
//    Backspace flag is clear); one below 2000 ms never does; and the rules
//    foretell exactly the ticks that end so (the screen asks before a tick);
//  - every ending the pupil causes shows its result exactly once (the score
//    is the expected number less one), the time-of-day ending none;
//  - the best score never falls while the screen stays loaded;
//  - the grade is empty or 0 to 10 and belongs to the best score;
//  - the focus is always on a visible, enabled control.
#include "challenge/rules/challenge_rules.h"
#include "tests/fuzz/rules_model.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using zorvick::Control;
using zorvick::Label;

constexpr double kDay = 24.0 * 3600.0 * 1000.0;
// Keys, clicks and ticks of one input at most: enough for a grade of 10.
constexpr int kMaxEvents = 6000;

// ZORVICK_FUZZ_TRACE=1 prints every event, to follow a failing input.
const bool kTrace = std::getenv("ZORVICK_FUZZ_TRACE") != nullptr;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "challenge rules: %s\n", what.c_str());
    std::abort();
}

model::Focus AsModel(Control control)
{
    switch (control) {
    case Control::Command1:
        return model::Focus::Command1;
    case Control::Text1:
        return model::Focus::Text1;
    case Control::Command3:
        return model::Focus::Command3;
    case Control::Command2:
        return model::Focus::Command2;
    case Control::None:
        break;
    }
    return model::Focus::None;
}

const char* kEndingMessages[] = {"不能退格，挑战结束！", "按了非数字键,挑战结束!", "数字输入错误，挑战结束！"};

bool IsKeyEnding(const std::string& message)
{
    for (const char* m : kEndingMessages) {
        if (message == m)
            return true;
    }
    return false;
}

struct Session {
    zorvick::ChallengeRules rules;
    model::Screen model;
    std::string box; // the typing box as the screen keeps it
    double now = 10 * 3600 * 1000.0;
    std::int64_t bestBefore = 0;
    int events = 0;

    void Advance(double ms) { now = std::fmod(now + ms, kDay); }

    void Apply(const zorvick::BoxEffects& effects, int typed)
    {
        if (effects.clearText)
            box.clear();
        if (typed >= '0' && typed <= '9' && !effects.keyCancelled)
            box += static_cast<char>(typed);
    }

    void Load(const std::string& name)
    {
        Apply(rules.Load(name), 0);
        model.Load(name);
        bestBefore = 0;
        ++events;
        Compare("Load");
    }
    void Start()
    {
        Apply(rules.Start(now), 0);
        model.Start(now);
        ++events;
        Compare("Start");
    }
    void PlayAgain()
    {
        Apply(rules.PlayAgain(), 0);
        model.PlayAgain();
        ++events;
        Compare("Play again");
    }
    void FocusOn(Control control)
    {
        rules.FocusMovedTo(control);
        model.FocusOn(AsModel(control));
        ++events;
        Compare("focus moved");
    }

    // `compare`: compare with the model after this key (a long run of right
    // numbers compares after each Enter only, to keep runs fast).
    void Key(int code, bool compare = true)
    {
        const bool enabled = rules.View().text1Enabled;
        const std::string boxBefore = box;
        const std::int64_t expectedBefore = rules.Variables().ExpectedNumber;
        const zorvick::BoxEffects effects = rules.KeyPress(code, box, now);
        Apply(effects, code);
        model.Key(code, now);
        if (effects.keyCancelled != model.keyCancelled)
            Fail("key " + std::to_string(code) + (effects.keyCancelled ? " cancelled" : " let through"));
        if (enabled && code == 13) {
            const bool ended = !rules.View().text1Enabled;
            bool right = !boxBefore.empty() && boxBefore.find_first_not_of("0123456789") == std::string::npos;
            if (right) {
                const std::size_t first = std::min(boxBefore.find_first_not_of('0'), boxBefore.size() - 1);
                right = expectedBefore >= 0 && boxBefore.substr(first) == std::to_string(expectedBefore);
            }
            if (ended == right)
                Fail("Enter on [" + boxBefore + "] with " + std::to_string(expectedBefore)
                     + (ended ? " ended the attempt" : " went on"));
        }
        if (enabled && IsKeyEnding(rules.View()[Label::Label1])
            && rules.Variables().ExpectedNumber != expectedBefore - 1)
            Fail("key " + std::to_string(code) + " ended the attempt: expected number " + std::to_string(expectedBefore)
                 + " became " + std::to_string(rules.Variables().ExpectedNumber));
        ++events;
        if (compare)
            Compare("key", code);
    }

    void Tick()
    {
        const bool timerOn = rules.View().timerOn;
        const bool flag = rules.Variables().BackspaceEnded != 0;
        const double gap = now - rules.Variables().LastKeyTime;
        const std::int64_t expectedBefore = rules.Variables().ExpectedNumber;
        const bool predicted = rules.TickEndsOnKeyGap(now);
        rules.Tick(now);
        model.Tick(now);
        if (kTrace)
            std::fprintf(stderr, "%.0f tick, gap %.0f, timer %d, flag %d\n", now, gap, timerOn, flag);
        // Only a result lowers the expected number during a tick.
        const std::int64_t results = expectedBefore - rules.Variables().ExpectedNumber;
        if (results != 0 && results != 1)
            Fail("a tick showed " + std::to_string(results) + " results");
        if (timerOn && !flag && (results == 1) != (gap >= 2000))
            Fail("tick with a key gap of " + std::to_string(gap) + " ms"
                 + (results == 1 ? " ended the attempt" : " did not end the attempt"));
        if ((!timerOn || flag) && results != 0)
            Fail("a tick without the key-gap clock showed a result");
        if (predicted != (results == 1))
            Fail(std::string("the key-gap ending was ") + (predicted ? "" : "not ") + "foretold, and the tick "
                 + (results == 1 ? "made it" : "did not"));
        ++events;
        Compare("tick");
    }

    // `code` is the key's character, or -1 for other events.
    void Compare(const char* name, int code = -1)
    {
        // The event's description is only made when it is needed.
        auto event = [&] { return std::string(name) + (code < 0 ? "" : " " + std::to_string(code)); };
        if (kTrace)
            std::fprintf(stderr, "%.0f %s -> expected %lld, Label1 [%s]\n", now, event().c_str(),
                         static_cast<long long>(rules.Variables().ExpectedNumber), rules.View()[Label::Label1].c_str());
        const zorvick::ChallengeView& v = rules.View();
        const zorvick::ChallengeVariables& vars = rules.Variables();

        if (v.focus == Control::None || !v.CanFocus(v.focus))
            Fail(event() + ": the focus is on a control that cannot take it");
        if (vars.BestCount < bestBefore)
            Fail(event() + ": the best score fell from " + std::to_string(bestBefore) + " to "
                 + std::to_string(vars.BestCount));
        bestBefore = vars.BestCount;
        const std::string& grade = v[Label::Label3];
        if (!grade.empty()) {
            const long value = std::strtol(grade.c_str(), nullptr, 10);
            if (grade != std::to_string(value) || value < 0 || value > 10)
                Fail(event() + ": grade [" + grade + "]");
            if (value != model::GradeOf(vars.BestCount))
                Fail(event() + ": grade " + grade + " for the best score " + std::to_string(vars.BestCount));
        }

        const model::Screen& m = model;
        auto same = [&](const char* what, const std::string& got, const std::string& want) {
            if (got != want)
                Fail(event() + ": " + what + " [" + got + "], the model shows [" + want + "]");
        };
        same("Label1", v[Label::Label1], m.label1);
        same("Label2", v[Label::Label2], m.label2);
        same("Label3", v[Label::Label3], m.label3);
        same("Label4", v[Label::Label4], m.label4);
        same("Label6", v[Label::Label6], m.label6);
        same("Label7", v[Label::Label7], m.label7);
        same("Label8", v[Label::Label8], m.label8);
        same("mark", v[Label::Label9], m.label9);
        same("Label11", v[Label::Label11], m.label11);
        same("Label13", v[Label::Label13], m.label13);
        same("Label14", v[Label::Label14], m.label14);
        same("Label15", v[Label::Label15], m.label15);
        same("Label17", v[Label::Label17], m.label17);
        same("Label21", v[Label::Label21], m.label21);
        same("Label23", v[Label::Label23], m.label23);
        same("caption", v.caption, m.caption);
        same("typing box", box, m.box);
        auto flag = [&](const char* what, bool got, bool want) {
            if (got != want)
                Fail(event() + ": " + what + (got ? " on" : " off") + ", the model has it" + (want ? " on" : " off"));
        };
        flag("Text1 enabled", v.text1Enabled, m.text1Enabled);
        flag("Command1 enabled", v.command1Enabled, m.command1Enabled);
        flag("Command3 visible", v.command3Visible, m.command3Visible);
        flag("Command3 enabled", v.command3Enabled, m.command3Enabled);
        flag("Timer1", v.timerOn, m.timerOn);
        flag("Backspace flag", vars.BackspaceEnded != 0, m.backspaceEnded);
        if (AsModel(v.focus) != m.focus)
            Fail(event() + ": the focus differs from the model's");
        auto number = [&](const char* what, std::int64_t got, std::int64_t want) {
            if (got != want)
                Fail(event() + ": " + what + " " + std::to_string(got) + ", the model has " + std::to_string(want));
        };
        number("ExpectedNumber", vars.ExpectedNumber, m.expected);
        number("BestCount", vars.BestCount, m.best);
        if (vars.StartTime != m.startTime || vars.LastKeyTime != m.lastKeyTime)
            Fail(event() + ": start or key time differs from the model's");
    }
};

// Digits of `number` with `zeros` leading zeros, then Enter, each key `gap`
// milliseconds after the one before.
void TypeNumber(Session& s, std::int64_t number, int zeros, double gap, bool compareDigits = true)
{
    const std::string digits = std::string(static_cast<std::size_t>(zeros), '0') + std::to_string(number);
    for (char c : digits) {
        s.Advance(gap);
        s.Key(c, compareDigits);
    }
    s.Advance(gap);
    s.Key(13);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    Session s;
    s.now = in.ConsumeIntegralInRange<std::int32_t>(0, static_cast<std::int32_t>(kDay) - 1);
    s.Load(in.ConsumeRandomLengthString(16));

    // A bound on the events of one input keeps every run short.
    while (s.events < kMaxEvents && in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange<int>(0, 14)) {
        case 0: // a tick a little later
            s.Advance(in.ConsumeIntegralInRange<int>(0, 40));
            s.Tick();
            break;
        case 1: // a tick around the 2-second boundary of the key gap
            s.now = std::fmod(s.rules.Variables().LastKeyTime + in.ConsumeIntegralInRange<int>(1985, 2015), kDay);
            s.Tick();
            break;
        case 2: // a late tick after a stall
            s.Advance(in.ConsumeIntegralInRange<int>(0, 120000));
            s.Tick();
            break;
        case 3: // a digit
            s.Advance(in.ConsumeIntegralInRange<int>(0, 2500));
            s.Key('0' + in.ConsumeIntegralInRange<int>(0, 9));
            break;
        case 4:
            s.Advance(in.ConsumeIntegralInRange<int>(0, 2500));
            s.Key(13);
            break;
        case 5:
            s.Advance(in.ConsumeIntegralInRange<int>(0, 2500));
            s.Key(8);
            break;
        case 6: // any other character the box can be sent
            s.Advance(in.ConsumeIntegralInRange<int>(0, 2500));
            s.Key(in.ConsumeIntegralInRange<int>(0, 0x10FFFF));
            break;
        case 7: // the right number, maybe with leading zeros
            TypeNumber(s, s.rules.Variables().ExpectedNumber, in.ConsumeIntegralInRange<int>(0, 3),
                       in.ConsumeIntegralInRange<int>(1, 400));
            break;
        case 8: { // a run of right numbers, ticking after each
            const int count = in.ConsumeIntegralInRange<int>(1, 300);
            for (int i = 0; i < count && s.rules.View().text1Enabled && s.events < kMaxEvents; ++i) {
                TypeNumber(s, s.rules.Variables().ExpectedNumber, 0, 1, false);
                s.Tick();
            }
            break;
        }
        case 9:
            s.Advance(in.ConsumeIntegralInRange<int>(0, 3000));
            s.Start();
            break;
        case 10:
            s.Advance(in.ConsumeIntegralInRange<int>(0, 3000));
            s.PlayAgain();
            break;
        case 11: // Back and in again
            s.Advance(in.ConsumeIntegralInRange<int>(0, 3000));
            s.Load(in.ConsumeRandomLengthString(16));
            break;
        case 12: // the clock jumps (midnight, or set by hand)
            s.now = in.ConsumeIntegralInRange<std::int32_t>(0, static_cast<std::int32_t>(kDay) - 1);
            s.Tick();
            break;
        case 13:
            s.FocusOn(static_cast<Control>(in.ConsumeIntegralInRange<int>(0, 4)));
            break;
        case 14: // close to midnight
            s.now = kDay - in.ConsumeIntegralInRange<int>(1, 3000);
            break;
        }
    }
    return 0;
}
