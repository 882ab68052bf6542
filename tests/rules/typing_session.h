// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "challenge/rules/challenge_rules.h"

#include <string>
#include <string_view>

// Drives the rules the way the screen does: a typing box whose text is kept
// here (as the widget keeps it), and a clock the test sets exactly.
struct TypingSession {
    zorvick::ChallengeRules rules;
    std::string box = "3789";        // design text of the typing box
    double now = 10 * 3600 * 1000.0; // 10:00:00.000

    zorvick::BoxEffects Apply(const zorvick::BoxEffects& effects, char typed = 0)
    {
        if (effects.clearText)
            box.clear();
        if (typed != 0 && !effects.keyCancelled && typed >= '0' && typed <= '9')
            box.push_back(typed);
        return effects;
    }

    void Load(std::string_view name = "") { Apply(rules.Load(name)); }
    void Start() { Apply(rules.Start(now)); }
    void PlayAgain() { Apply(rules.PlayAgain()); }
    zorvick::BoxEffects Key(int code) { return Apply(rules.KeyPress(code, box, now), static_cast<char>(code)); }
    // Types each character of `keys` ('\r' is Enter, '\b' Backspace), `gapMs` apart.
    void Type(std::string_view keys, double gapMs = 100)
    {
        for (char c : keys) {
            now += gapMs;
            Key(static_cast<unsigned char>(c));
        }
    }
    void Tick(double atMs)
    {
        now = atMs;
        rules.Tick(now);
    }
    void TickAfter(double ms) { Tick(now + ms); }

    const std::string& Text(zorvick::Label label) const { return rules.View()[label]; }
    const zorvick::ChallengeView& View() const { return rules.View(); }
    const zorvick::ChallengeVariables& Vars() const { return rules.Variables(); }
};
