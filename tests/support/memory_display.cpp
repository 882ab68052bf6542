// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "memory_display.h"

#include <utility>

namespace zorvick {

MemoryDisplay::MemoryDisplay(std::vector<Mode> modes, ScreenSize current) : modes_(std::move(modes)), current_(current)
{
}

bool MemoryDisplay::EnumerateMode(int index, ModeRecord& record)
{
    const auto count = static_cast<int>(modes_.size());
    const bool listed = index >= 0 && count > 0 && (endless_ || index < count);
    if (listed) {
        const Mode& mode = modes_[static_cast<std::size_t>(index % count)];
        record.dmFields =
            kFieldBitsPerPel | kFieldPelsWidth | kFieldPelsHeight | kFieldDisplayFlags | kFieldDisplayFrequency;
        record.dmBitsPerPel = mode.bitsPerPel;
        record.dmPelsWidth = static_cast<std::uint32_t>(mode.width);
        record.dmPelsHeight = static_cast<std::uint32_t>(mode.height);
        record.dmDisplayFlags = 0;
        record.dmDisplayFrequency = mode.frequency;
    }
    calls_.push_back({CallKind::Enumerate, index, record, listed});
    return listed;
}

bool MemoryDisplay::ChangeMode(const ModeRecord& record)
{
    const std::uint32_t sizeBits = kFieldPelsWidth | kFieldPelsHeight;
    const bool accepted = !refuseChanges_ && (record.dmFields & sizeBits) == sizeBits
                          && IsListed(record.dmPelsWidth, record.dmPelsHeight);
    if (accepted) {
        current_ = {static_cast<int>(record.dmPelsWidth), static_cast<int>(record.dmPelsHeight)};
    }
    calls_.push_back({CallKind::Change, 0, record, accepted});
    return accepted;
}

ScreenSize MemoryDisplay::CurrentScreenSize()
{
    calls_.push_back({CallKind::ScreenSize, 0, {}, true});
    return current_;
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

bool MemoryDisplay::IsListed(std::uint32_t width, std::uint32_t height) const
{
    for (const Mode& mode : modes_) {
        if (static_cast<std::uint32_t>(mode.width) == width && static_cast<std::uint32_t>(mode.height) == height) {
            return true;
        }
    }
    return false;
}

} // namespace zorvick
