// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "display_backend.h"

#include <cstdint>
#include <vector>

namespace zorvick {

// A display that lives in memory: it lists the modes it is given, accepts a
// change only to a listed width x height (unless told to refuse every change)
// and writes down every call it receives, in order, for tests to inspect.
class MemoryDisplay : public DisplayBackend {
public:
    struct Mode {
        int width = 0;
        int height = 0;
        std::uint32_t bitsPerPel = 32;
        std::uint32_t frequency = 60;
    };

    enum class CallKind { Enumerate, Change, ScreenSize };

    struct Call {
        CallKind kind = CallKind::Enumerate;
        int index = 0;       // Enumerate: the mode number asked for
        ModeRecord record;   // Enumerate: the record afterwards; Change: the record given
        bool result = false; // Enumerate and Change: what the display answered
    };

    MemoryDisplay(std::vector<Mode> modes, ScreenSize current);

    bool EnumerateMode(int index, ModeRecord& record) override;
    bool ChangeMode(const ModeRecord& record) override;
    ScreenSize CurrentScreenSize() override;

    // Lists a mode at every number, however large (the listed modes repeat).
    void ListModesWithoutEnd(bool endless) { endless_ = endless; }
    // Refuses every change from now on, listed or not.
    void RefuseEveryChange(bool refuse) { refuseChanges_ = refuse; }
    // Replaces the listed modes (the current size stays).
    void SetModes(std::vector<Mode> modes) { modes_ = std::move(modes); }

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> ChangeCalls() const;
    void ClearCalls() { calls_.clear(); }
    ScreenSize Current() const { return current_; }

private:
    bool IsListed(std::uint32_t width, std::uint32_t height) const;

    std::vector<Mode> modes_;
    ScreenSize current_;
    bool endless_ = false;
    bool refuseChanges_ = false;
    std::vector<Call> calls_;
};

} // namespace zorvick
