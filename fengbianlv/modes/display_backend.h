// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "mode_record.h"
#include "screen_size.h"

namespace zorvick {

// What the display-mode procedures need from the platform: the list of the
// display's modes, a change of mode, and the screen's size. One back-end per
// platform (X RandR, Win32), one that changes nothing (Wayland without X) and
// one in memory for tests.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    // Describes mode number `index` (0, 1, 2, ...) of the display in `record`.
    // Returns false, leaving `record` as it was, past the last mode.
    virtual bool EnumerateMode(int index, ModeRecord& record) = 0;

    // Switches the display to the width and height in `record` (both bits set
    // in dmFields), the other settings as the platform chooses. Returns whether
    // the display accepted the change; a refused change leaves the display as
    // it was.
    virtual bool ChangeMode(const ModeRecord& record) = 0;

    // The primary screen's current size in device pixels; 0 x 0 when unknown.
    virtual ScreenSize CurrentScreenSize() = 0;

protected:
    DisplayBackend() = default;
    DisplayBackend(const DisplayBackend&) = default;
    DisplayBackend& operator=(const DisplayBackend&) = default;
    DisplayBackend(DisplayBackend&&) = default;
    DisplayBackend& operator=(DisplayBackend&&) = default;
};

} // namespace zorvick
