// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>

namespace zorvick {

// The fields of the platform's display-mode record (DEVMODEA on Windows) that
// the display-mode procedures and the back-ends look at. A back-end fills what
// it knows about a mode when it enumerates one; SetDisplayMode writes only
// dmFields, dmPelsWidth and dmPelsHeight before it asks for a change.
struct ModeRecord {
    std::uint16_t dmSize = 0;
    std::uint16_t dmDriverExtra = 0;
    std::uint32_t dmFields = 0;
    std::uint32_t dmBitsPerPel = 0;
    std::uint32_t dmPelsWidth = 0;
    std::uint32_t dmPelsHeight = 0;
    std::uint32_t dmDisplayFlags = 0;
    std::uint32_t dmDisplayFrequency = 0;

    friend bool operator==(const ModeRecord&, const ModeRecord&) = default;
};

// Bits of dmFields, with the values the Windows headers give them.
inline constexpr std::uint32_t kFieldBitsPerPel = 0x40000;
inline constexpr std::uint32_t kFieldPelsWidth = 0x80000;
inline constexpr std::uint32_t kFieldPelsHeight = 0x100000;
inline constexpr std::uint32_t kFieldDisplayFlags = 0x200000;
inline constexpr std::uint32_t kFieldDisplayFrequency = 0x400000;

// dmDisplayFlags bit of an interlaced mode.
inline constexpr std::uint32_t kDisplayFlagInterlaced = 0x2;

} // namespace zorvick
