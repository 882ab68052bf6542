// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>

namespace zorvick {

// The fields of the platform's display-mode record (DEVMODEA on Windows) that
// the display-mode procedures and the back-ends look at: every field that
// ChangeDisplaySettingsA reads for a display. A back-end fills what it knows
// about a mode when it enumerates one or reports the current one;
// SetDisplayMode writes only dmFields, dmPelsWidth and dmPelsHeight before it
// asks for a change, PutModeBack a whole record.
struct ModeRecord {
    std::uint16_t dmSize = 0;
    std::uint16_t dmDriverExtra = 0;
    std::uint32_t dmFields = 0;
    std::int32_t dmPositionX = 0; // dmPosition
    std::int32_t dmPositionY = 0;
    std::uint32_t dmDisplayOrientation = 0;
    std::uint32_t dmDisplayFixedOutput = 0;
    std::uint32_t dmBitsPerPel = 0;
    std::uint32_t dmPelsWidth = 0;
    std::uint32_t dmPelsHeight = 0;
    std::uint32_t dmDisplayFlags = 0;
    std::uint32_t dmDisplayFrequency = 0;
    // Not a DEVMODEA field: the platform's own name for the mode where it has
    // one (X RandR: the mode's XID), which tells apart two modes whose size
    // and whole-hertz rate are the same (60.00 and 59.94 Hz); 0 elsewhere.
    std::uint32_t modeId = 0;

    friend bool operator==(const ModeRecord&, const ModeRecord&) = default;
};

// Bits of dmFields, with the values the Windows headers give them.
inline constexpr std::uint32_t kFieldPosition = 0x20;
inline constexpr std::uint32_t kFieldDisplayOrientation = 0x80;
inline constexpr std::uint32_t kFieldBitsPerPel = 0x40000;
inline constexpr std::uint32_t kFieldPelsWidth = 0x80000;
inline constexpr std::uint32_t kFieldPelsHeight = 0x100000;
inline constexpr std::uint32_t kFieldDisplayFlags = 0x200000;
inline constexpr std::uint32_t kFieldDisplayFrequency = 0x400000;
inline constexpr std::uint32_t kFieldDisplayFixedOutput = 0x20000000;
// Every bit of a mode as a whole, as a change may ask for it.
inline constexpr std::uint32_t kWholeModeFields = kFieldPosition | kFieldDisplayOrientation | kFieldBitsPerPel
                                                  | kFieldPelsWidth | kFieldPelsHeight | kFieldDisplayFlags
                                                  | kFieldDisplayFrequency | kFieldDisplayFixedOutput;

// dmDisplayFlags bit of an interlaced mode.
inline constexpr std::uint32_t kDisplayFlagInterlaced = 0x2;

} // namespace zorvick
