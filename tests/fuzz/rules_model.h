// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>
#include <string>

// A small, plain reference model of the challenge screen, written from how
// the game is meant to behave and not from the rules' code: what the pupil
// can see (labels, enabled and visible controls, focus), the numbers behind
// it, and the typing box's text. The fuzz target drives it side by side with
// the real rules and compares the two after every event.
namespace model {

enum class Focus { None, Command1, Text1, Command3, Command2 };

enum class Ending { None, Backspace, NonDigit, WrongNumber, KeyGap, TimeOfDay };

struct Screen {
    // Labels by their number; Label9 is the mark.
    std::string label1, label2, label3, label4, label6, label7, label8, label9;
    std::string label11, label13, label14, label15, label17, label21, label23;
    std::string caption;
    bool text1Enabled = true;
    bool command1Enabled = true;
    bool command3Visible = true;
    bool command3Enabled = true;
    bool timerOn = true;
    Focus focus = Focus::Command1;
    std::string box;

    double startTime = 0;
    double lastKeyTime = 0;
    std::int64_t expected = 0;
    std::int64_t best = 0;
    bool backspaceEnded = false;

    // What the latest event did.
    Ending ending = Ending::None;
    int resultsShown = 0;
    bool keyCancelled = false;

    void Load(const std::string& name);
    void Start(double now);
    void PlayAgain();
    void Key(int code, double now);
    void Tick(double now);
    void FocusOn(Focus control);

    bool CanFocus(Focus control) const;

private:
    void BeginEvent();
    void ResetDisplay();
    void ShowResult();
    void OfferPlayAgain();
    void EndAttempt(Ending how);
    void Disable(Focus control); // passes the focus on when it held it
};

// Grade of a best score: one per hundred right numbers, at most 10.
std::int64_t GradeOf(std::int64_t score);

} // namespace model
