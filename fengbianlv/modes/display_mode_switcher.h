// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"
#include "fengbianlv/modes/mode_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zorvick {

// The program's two display procedures over one platform back-end, with the
// display-mode record they share. Create one for the whole run and pass it to
// whoever measures or switches the display (the launcher, Exit, the restore
// guard); the record keeps its content from one SetDisplayMode to the next.
class DisplayModeSwitcher {
public:
    // Enumeration stops after this mode number even if the platform still
    // lists modes there (the mode counter is a signed 16-bit number).
    static constexpr std::int16_t kLastModeIndex = 32767;
    // dmFields as SetDisplayMode writes it: the width and height bits.
    static constexpr std::uint32_t kSizeFields = kFieldPelsWidth | kFieldPelsHeight;

    explicit DisplayModeSwitcher(DisplayBackend& backend) : backend_(backend) {}

    // widthText, then heightText <- the primary screen's size in device
    // pixels as decimal text ("1920", "1080"); "0" when the size is unknown.
    void GetScreenSize(std::string& widthText, std::string& heightText);

    // Switches the display to width x height pixels: enumerates the display's
    // modes from number 0 until the platform refuses a number (at least once),
    // writes dmFields, dmPelsWidth and dmPelsHeight (each number rounded to
    // the nearest whole, halves to even) into the record and asks for the
    // change. Returns whether the display accepted it; the start-up ignores
    // that, as a refused change is not an error there. A width or height that
    // is not a finite number within the signed 32-bit range changes nothing:
    // no platform call is made and false is returned.
    bool SetDisplayMode(float width, float height);

    // Whether the display lists a mode of width x height (enumerated from
    // number 0, as SetDisplayMode does). Leaves the record alone.
    bool ListsMode(int width, int height);

    // The mode the display shows now, whole: size, refresh rate and whatever
    // else the platform tells (DisplayBackend::CurrentMode); nothing when it
    // cannot say. Leaves the record alone.
    std::optional<ModeRecord> MeasureWholeMode();

    // Puts a recorded mode of `size` back. When `whole` (a mode measured with
    // MeasureWholeMode) has that size, the display comes back to all of it:
    // the modes are enumerated as SetDisplayMode does, and when one of them is
    // `whole` (the same size, rate, bits per pixel, flags and platform mode)
    // the record becomes `whole`, with each of its fields, and the change is
    // asked for. When the display no longer lists it, or refuses it, one line
    // on stderr says so and the size alone is set, as SetDisplayMode does.
    // Without `whole`, or when it has another size (a saved file edited by
    // hand), only the size is set: SetDisplayMode. Returns whether the
    // display accepted the change that was asked for last.
    bool PutModeBack(ScreenSize size, const std::optional<ModeRecord>& whole);

    // The record as the last call left it (all zero before the first call).
    const ModeRecord& Record() const { return DisplayModeRecord; }

private:
    DisplayBackend& backend_;
    ModeRecord DisplayModeRecord;
};

} // namespace zorvick
