// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "tests/support/memory_display.h"

#include <utility>

namespace zorvick {

namespace {

// Each query or change that comes through the backend interface works on the mode list and the one
// current mode, and leaves an entry in the call log before it returns. Describe turns a mode into
// a record for both reading calls, while ModeFor goes the other way, from a record to a listed
// mode, for the constructor and ChangeMode. ModeFor's result points into the list, so both callers
// copy the mode at once, before the list can be replaced.
void Describe(const MemoryDisplay::Mode& mode, ModeRecord& record)
{
    record.dmFields =
        kFieldBitsPerPel | kFieldPelsWidth | kFieldPelsHeight | kFieldDisplayFlags | kFieldDisplayFrequency;
    record.dmBitsPerPel = mode.bitsPerPel;
    record.dmPelsWidth = static_cast<std::uint32_t>(mode.width);
    record.dmPelsHeight = static_cast<std::uint32_t>(mode.height);
    record.dmDisplayFlags = 0;
    record.dmDisplayFrequency = mode.frequency;
}

} // namespace

MemoryDisplay::MemoryDisplay(std::vector<Mode> modes, ScreenSize current)
    : modes_(std::move(modes)), current_{current.width, current.height}
{
    // With only the size bits set, ModeFor compares neither rate nor depth.
    ModeRecord size;
    size.dmFields = kFieldPelsWidth | kFieldPelsHeight;
    size.dmPelsWidth = static_cast<std::uint32_t>(current.width);
    size.dmPelsHeight = static_cast<std::uint32_t>(current.height);
    if (const Mode* listed = ModeFor(size))
        current_ = *listed;
}

bool MemoryDisplay::EnumerateMode(int index, ModeRecord& record)
{
    const auto count = static_cast<int>(modes_.size());
    // The count check also keeps the remainder below from dividing by zero. In an endless list of
    // 3 modes, index 7 gives mode 1; a negative index is refused even then.
    const bool listed = index >= 0 && count > 0 && (endless_ || index < count);
    if (listed)
        Describe(modes_[static_cast<std::size_t>(index % count)], record);
    // Logged after Describe, so a refused number leaves the caller's record in the log as it came
    // in.
    calls_.push_back({CallKind::Enumerate, index, record, listed});
    return listed;
}

bool MemoryDisplay::CurrentMode(ModeRecord& record)
{
    const bool known = current_.width > 0 && current_.height > 0;
    if (known)
        Describe(current_, record);
    calls_.push_back({CallKind::Current, 0, record, known});
    return known;
}

bool MemoryDisplay::ChangeMode(const ModeRecord& record)
{
    // A null mode stands for both kinds of refusal, and the current mode then stays as it was.
    const Mode* mode = refuseChanges_ ? nullptr : ModeFor(record);
    if (mode)
        current_ = *mode;
    calls_.push_back({CallKind::Change, 0, record, mode != nullptr});
    return mode != nullptr;
}

ScreenSize MemoryDisplay::CurrentScreenSize()
{
    calls_.push_back({CallKind::ScreenSize, 0, {}, true});
    return Current();
}

std::vector<MemoryDisplay::Call> MemoryDisplay::ChangeCalls() const
{
    std::vector<Call> changes;
    for (const Call& call : calls_) {
        if (call.kind == CallKind::Change)
            changes.push_back(call);
    }
    return changes;
}

const MemoryDisplay::Mode* MemoryDisplay::ModeFor(const ModeRecord& record) const
{
    const std::uint32_t sizeBits = kFieldPelsWidth | kFieldPelsHeight;
    // A record naming just one of width and height matches nothing.
    if ((record.dmFields & sizeBits) != sizeBits)
        return nullptr;
    for (const Mode& mode : modes_) {
        if (static_cast<std::uint32_t>(mode.width) != record.dmPelsWidth
            || static_cast<std::uint32_t>(mode.height) != record.dmPelsHeight) {
            continue;
        }
        // With 800x600 listed at 60 and then 75 Hz, a size-only record gets the 60 Hz mode; one
        // that also sets the rate bit with 75 passes over it to the second.
        if ((record.dmFields & kFieldDisplayFrequency) != 0 && mode.frequency != record.dmDisplayFrequency)
            continue;
        if ((record.dmFields & kFieldBitsPerPel) != 0 && mode.bitsPerPel != record.dmBitsPerPel)
            continue;
        return &mode;
    }
    return nullptr;
}

} // namespace zorvick
