// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"

namespace zorvick {

// The display of a session where the program cannot change modes (Wayland
// without X): it lists no mode, cannot say which mode it shows, keeps the
// current mode on every request and says nothing. A change counts as accepted, since the display is and stays in
// the mode it had, so nothing is ever left to put back. The screen size is the
// one it was given (0 x 0 when nobody knows it).
class NullDisplay : public DisplayBackend {
public:
    explicit NullDisplay(ScreenSize size = {}) : size_(size) {}

    bool EnumerateMode(int index, ModeRecord& record) override;
    bool CurrentMode(ModeRecord& record) override;
    bool ChangeMode(const ModeRecord& record) override;
    ScreenSize CurrentScreenSize() override;

private:
    ScreenSize size_;
};

} // namespace zorvick
