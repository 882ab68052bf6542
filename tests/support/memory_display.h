// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"

#include <cstdint>
#include <vector>

namespace zorvick {

// A display that lives in memory: it lists the modes it is given, shows one
// mode (size, bits per pixel, refresh rate), accepts a change only to a listed
// mode (unless told to refuse every change) and writes down every call it
// receives, in order, for tests to inspect. Like a real display driver, a
// change that names only the size gets the first listed mode of that size,
// whatever rate the display had; a change with the rate's bit (and the bit
// depth's) gets the listed mode with that rate (and depth), or is refused.
class MemoryDisplay : public DisplayBackend {
public:
    struct Mode {
        int width = 0;
        int height = 0;
        std::uint32_t bitsPerPel = 32;
        std::uint32_t frequency = 60;

        friend bool operator==(const Mode&, const Mode&) = default;
    };

    enum class CallKind { Enumerate, Current, Change, ScreenSize };

    struct Call {
        CallKind kind = CallKind::Enumerate;
        int index = 0;       // Enumerate: the mode number asked for
        ModeRecord record;   // Enumerate, Current: the record afterwards; Change: the record given
        bool result = false; // Enumerate, Current and Change: what the display answered
    };

    // Shows the first listed mode of `current`, or that size at 32 bits and
    // 60 Hz when none is listed.
    MemoryDisplay(std::vector<Mode> modes, ScreenSize current);

    bool EnumerateMode(int index, ModeRecord& record) override;
    bool CurrentMode(ModeRecord& record) override;
    bool ChangeMode(const ModeRecord& record) override;
    ScreenSize CurrentScreenSize() override;

    // Lists a mode at every number, however large (the listed modes repeat).
    void ListModesWithoutEnd(bool endless) { endless_ = endless; }
    // Refuses every change from now on, listed or not.
    void RefuseEveryChange(bool refuse) { refuseChanges_ = refuse; }
    // Replaces the listed modes (the current mode stays).
    void SetModes(std::vector<Mode> modes) { modes_ = std::move(modes); }
    // Shows `mode` from now on, as if set from outside.
    void Show(const Mode& mode) { current_ = mode; }

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> ChangeCalls() const;
    void ClearCalls() { calls_.clear(); }
    ScreenSize Current() const { return {current_.width, current_.height}; }
    const Mode& Showing() const { return current_; }

private:
    // The listed mode a change to `record` gets; nothing when none fits.
    const Mode* ModeFor(const ModeRecord& record) const;

    std::vector<Mode> modes_;
    Mode current_;
    bool endless_ = false;
    bool refuseChanges_ = false;
    std::vector<Call> calls_;
};

} // namespace zorvick
