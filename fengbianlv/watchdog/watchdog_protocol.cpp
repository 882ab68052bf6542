// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/watchdog/watchdog_protocol.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zorvick::watchdog_protocol {
namespace {

// The record's fields in the order the word carries them, each as a signed
// 64-bit number (every field fits) with the range it must be in.
struct Field {
    // Signed and wider than the record's fields, so a negative or too large number can be held and
    // then rejected by range instead of wrapping.
    std::int64_t value = 0;
    std::int64_t low = 0;
    std::int64_t high = std::numeric_limits<std::uint32_t>::max();
};

constexpr std::size_t kFieldCount = 11;
constexpr std::int64_t kSignedLow = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kSignedHigh = std::numeric_limits<std::int32_t>::max();

// Serves both directions: WholeModeWord takes the values, ReadWholeMode the ranges. The order here
// must match the indexes ReadWholeMode uses to fill the record.
std::array<Field, kFieldCount> FieldsOf(const ModeRecord& mode)
{
    return {{{mode.dmFields},
             {mode.dmPositionX, kSignedLow, kSignedHigh},
             {mode.dmPositionY, kSignedLow, kSignedHigh},
             {mode.dmDisplayOrientation},
             {mode.dmDisplayFixedOutput},
             {mode.dmBitsPerPel},
             {mode.dmPelsWidth},
             {mode.dmPelsHeight},
             {mode.dmDisplayFlags},
             {mode.dmDisplayFrequency},
             {mode.modeId}}};
}

} // namespace

std::string WholeModeWord(const ModeRecord& mode)
{
    std::string word(1, kWholeMode);
    const auto fields = FieldsOf(mode);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            word += ',';
        word += std::to_string(fields[i].value);
    }
    word += kEndOfWord;
    return word;
}

std::optional<ModeRecord> ReadWholeMode(std::string_view text)
{
    // The empty record only supplies the ranges; each value is overwritten before it is checked.
    auto fields = FieldsOf(ModeRecord{});
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ',')
                return std::nullopt;
            ++at;
        }
        // A minus sign is accepted by the parse, so the range decides: -1920 passes as a position
        // but fails as a width, and 4294967296 is one above the unsigned limit.
        const auto [next, error] = std::from_chars(at, end, fields[i].value);
        if (error != std::errc() || fields[i].value < fields[i].low || fields[i].value > fields[i].high)
            return std::nullopt;
        at = next;
    }
    // Anything after the last number, such as a twelfth field or a trailing comma, makes the whole
    // text invalid.
    if (at != end)
        return std::nullopt;

    // The range checks above make these narrowing casts lossless.
    auto unsignedAt = [&](std::size_t i) { return static_cast<std::uint32_t>(fields[i].value); };
    ModeRecord mode;
    mode.dmFields = unsignedAt(0);
    mode.dmPositionX = static_cast<std::int32_t>(fields[1].value);
    mode.dmPositionY = static_cast<std::int32_t>(fields[2].value);
    mode.dmDisplayOrientation = unsignedAt(3);
    mode.dmDisplayFixedOutput = unsignedAt(4);
    mode.dmBitsPerPel = unsignedAt(5);
    mode.dmPelsWidth = unsignedAt(6);
    mode.dmPelsHeight = unsignedAt(7);
    mode.dmDisplayFlags = unsignedAt(8);
    mode.dmDisplayFrequency = unsignedAt(9);
    mode.modeId = unsignedAt(10);
    return mode;
}

} // namespace zorvick::watchdog_protocol
