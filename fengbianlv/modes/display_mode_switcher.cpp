// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/display_mode_switcher.h"

#include "fengbianlv/modes/whole_pixels.h"
#include "program_log/program_log.h"

namespace zorvick {
namespace {

// Whether `listed`, a mode the display enumerated, is the mode `whole` was:
// every field of a mode that `whole` has (its platform name included) is the same.
bool IsWholeMode(const ModeRecord& listed, const ModeRecord& whole)
{
    // A field that whole lacks is not compared, but one it has must be filled in listed too: a
    // rate of 60 in whole matches neither a listed 59 nor a mode that gives no rate.
    auto same = [&](std::uint32_t bit, auto field) {
        return (whole.dmFields & bit) == 0 || ((listed.dmFields & bit) != 0 && listed.*field == whole.*field);
    };
    return listed.dmPelsWidth == whole.dmPelsWidth && listed.dmPelsHeight == whole.dmPelsHeight
           && same(kFieldDisplayFrequency, &ModeRecord::dmDisplayFrequency)
           && same(kFieldBitsPerPel, &ModeRecord::dmBitsPerPel) && same(kFieldDisplayFlags, &ModeRecord::dmDisplayFlags)
           && listed.modeId == whole.modeId;
}

void SayOnlyTheSize(const ModeRecord& whole, const char* what)
{
    ReportLine("zorvick: the display %s %ux%u at %u Hz; only the size %ux%u is put back\n", what, whole.dmPelsWidth,
               whole.dmPelsHeight, whole.dmDisplayFrequency, whole.dmPelsWidth, whole.dmPelsHeight);
}

} // namespace

void DisplayModeSwitcher::GetScreenSize(std::string& widthText, std::string& heightText)
{
    const ScreenSize size = backend_.CurrentScreenSize();
    widthText = std::to_string(size.width);
    heightText = std::to_string(size.height);
}

bool DisplayModeSwitcher::SetDisplayMode(float width, float height)
{
    const auto pelsWidth = WholePixels(width);
    const auto pelsHeight = WholePixels(height);
    if (!pelsWidth || !pelsHeight)
        return false;

    std::int16_t ModeIndex = 0;
    for (;;) {
        // Enumerates straight into the shared record, so its other fields end up as the back-end
        // last filled them. The call comes before the index test, so number 32767 is still asked
        // for, and the break then keeps the 16-bit counter from overflowing.
        const bool listed = backend_.EnumerateMode(ModeIndex, DisplayModeRecord);
        if (ModeIndex == kLastModeIndex || !listed)
            break;
        ++ModeIndex;
    }

    // With the size bits alone set, a rate or depth left in the record by the enumeration is not
    // part of the request.
    DisplayModeRecord.dmFields = kSizeFields;
    DisplayModeRecord.dmPelsWidth = static_cast<std::uint32_t>(*pelsWidth);
    DisplayModeRecord.dmPelsHeight = static_cast<std::uint32_t>(*pelsHeight);
    return backend_.ChangeMode(DisplayModeRecord);
}

bool DisplayModeSwitcher::ListsMode(int width, int height)
{
    ModeRecord mode;
    // The int counter can step to 32768 and end the loop, which a 16-bit one could not.
    for (int index = 0; index <= kLastModeIndex && backend_.EnumerateMode(index, mode); ++index) {
        // Compared in 64 bits, so a negative width or height cannot match a large unsigned one by
        // conversion.
        if (static_cast<std::int64_t>(mode.dmPelsWidth) == width
            && static_cast<std::int64_t>(mode.dmPelsHeight) == height) {
            return true;
        }
    }
    return false;
}

std::optional<ModeRecord> DisplayModeSwitcher::MeasureWholeMode()
{
    ModeRecord mode;
    // A mode with a zero side counts as not measured, so a returned mode has a usable size.
    if (!backend_.CurrentMode(mode) || mode.dmPelsWidth == 0 || mode.dmPelsHeight == 0)
        return std::nullopt;
    return mode;
}

bool DisplayModeSwitcher::PutModeBack(ScreenSize size, const std::optional<ModeRecord>& whole)
{
    const bool wholeFits = whole && static_cast<std::int64_t>(whole->dmPelsWidth) == size.width
                           && static_cast<std::int64_t>(whole->dmPelsHeight) == size.height;
    if (!wholeFits)
        return SetDisplayMode(static_cast<float>(size.width), static_cast<float>(size.height));

    bool listed = false;
    std::int16_t ModeIndex = 0;
    for (;;) {
        const bool enumerated = backend_.EnumerateMode(ModeIndex, DisplayModeRecord);
        // A match is remembered, not acted on at once: the enumeration still runs to its end.
        listed = listed || (enumerated && IsWholeMode(DisplayModeRecord, *whole));
        if (ModeIndex == kLastModeIndex || !enumerated)
            break;
        ++ModeIndex;
    }
    if (!listed) {
        SayOnlyTheSize(*whole, "no longer lists");
        return SetDisplayMode(static_cast<float>(size.width), static_cast<float>(size.height));
    }

    // Copied only now, because the enumeration above wrote over the record.
    DisplayModeRecord = *whole;
    // Bits that whole lacks stay clear, so the back-end is asked only for settings that were
    // measured.
    DisplayModeRecord.dmFields = whole->dmFields & kWholeModeFields;
    if (backend_.ChangeMode(DisplayModeRecord))
        return true;
    SayOnlyTheSize(*whole, "refused");
    return SetDisplayMode(static_cast<float>(size.width), static_cast<float>(size.height));
}

} // namespace zorvick
