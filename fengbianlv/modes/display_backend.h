// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/mode_record.h"
#include "fengbianlv/modes/screen_size.h"

namespace zorvick {

// What the display-mode procedures need from the platform: the list of the
// display's modes, the mode shown now, a change of mode, and the screen's size. One back-end per
// platform (X RandR, Win32), one that changes nothing (Wayland without X) and
// one in memory for tests.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    // Describes mode number `index` (0, 1, 2, ...) of the display in `record`.
    // Returns false, leaving `record` as it was, past the last mode.
    virtual bool EnumerateMode(int index, ModeRecord& record) = 0;

    // Describes the mode the display shows now in `record`, as whole as the
    // platform tells it (dmFields says which fields are filled; the rate
    // among them wherever the platform knows it, and modeId where the
    // platform names its modes). Returns false, leaving `record` as it was,
    // when the display cannot say.
    virtual bool CurrentMode(ModeRecord& record) = 0;

    // Switches the display to the width and height in `record` (both bits set
    // in dmFields). Every other field whose bit is set is kept to as well (the
    // refresh rate, bits per pixel, flags; on Windows position, orientation
    // and fixed output), and a non-zero modeId names the very mode; with the
    // size bits alone the other settings are the platform's choice, which is
    // often not the rate the mode had. Returns whether the display accepted
    // the change; a refused change leaves the display as it was.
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
