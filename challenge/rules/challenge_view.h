// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zorvick {

// Controls of the challenge screen that can hold the keyboard focus.
enum class Control { None, Command1, Text1, Command3, Command2 };

// Labels whose text the rules write. Label9 stands for Label9(10), the only
// member of the Label9 control array.
enum class Label {
    Label1,
    Label2,
    Label3,
    Label4,
    Label6,
    Label7,
    Label8,
    Label9,
    Label11,
    Label13,
    Label14,
    Label15,
    Label17,
    Label21,
    Label23, // the last: kLabelCount counts from it
};
inline constexpr std::size_t kLabelCount = static_cast<std::size_t>(Label::Label23) + 1;

// Everything of the challenge screen's controls that the rules decide: label
// texts, the window caption, enabled/visible flags, the timer switch and the
// focus. The typing box's text is not here: it belongs to the box itself.
// Command1 is always visible; Command2 is always visible and enabled.
struct ChallengeView {
    std::string caption;
    std::array<std::string, kLabelCount> labels;
    bool text1Enabled = true;
    bool command1Enabled = true;
    bool command3Visible = true;
    bool command3Enabled = true;
    bool timerOn = true;
    Control focus = Control::Command1;

    // The state the controls have when the screen is loaded, before its Load
    // handler runs (the design texts of the layout).
    static ChallengeView Design();

    std::string& operator[](Label label) { return labels[static_cast<std::size_t>(label)]; }
    const std::string& operator[](Label label) const { return labels[static_cast<std::size_t>(label)]; }

    // Whether the control could take the focus now (visible and enabled).
    bool CanFocus(Control control) const;

    bool operator==(const ChallengeView&) const = default;
};

} // namespace zorvick
