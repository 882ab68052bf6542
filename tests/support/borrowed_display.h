// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"

namespace zorvick {

// Forwards to a display the test keeps, so that code which opens a display of
// its own (the watchdog) can be handed that one.
class BorrowedDisplay : public DisplayBackend {
public:
    explicit BorrowedDisplay(DisplayBackend& display) : display_(display) {}
    bool EnumerateMode(int index, ModeRecord& record) override { return display_.EnumerateMode(index, record); }
    bool CurrentMode(ModeRecord& record) override { return display_.CurrentMode(record); }
    bool ChangeMode(const ModeRecord& record) override { return display_.ChangeMode(record); }
    ScreenSize CurrentScreenSize() override { return display_.CurrentScreenSize(); }

private:
    DisplayBackend& display_;
};

} // namespace zorvick
