// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/challenge_view.h"

namespace zorvick {

// Supplies the texts that the controls start from and decides which control may take the focus, a
// question the rules ask before they move it.
ChallengeView ChallengeView::Design()
{
    // The flags, the timer switch and the focus keep their member defaults: everything enabled,
    // the timer on, Command1 focused.
    ChallengeView view;
    view.caption = "FormA1";
    view[Label::Label1] = "Label1";
    view[Label::Label2] = "0";
    view[Label::Label3] = "";
    view[Label::Label4] = "2789";
    view[Label::Label6] = "9999";
    view[Label::Label7] = "Label7";
    view[Label::Label8] = "Label8";
    view[Label::Label9] = "√";
    view[Label::Label11] = "00";
    view[Label::Label13] = "00";
    view[Label::Label14] = "0999";
    view[Label::Label15] = "7";
    view[Label::Label17] = ":";
    view[Label::Label21] = "8888";
    view[Label::Label23] = "88";
    return view;
}

bool ChallengeView::CanFocus(Control control) const
{
    switch (control) {
    case Control::Command1:
        return command1Enabled;
    case Control::Text1:
        return text1Enabled;
    case Control::Command3:
        // Command3 alone can be hidden, so both of its flags must hold.
        return command3Visible && command3Enabled;
    case Control::Command2:
        return true;
    case Control::None:
        return false;
    }
    return false;
}

} // namespace zorvick
