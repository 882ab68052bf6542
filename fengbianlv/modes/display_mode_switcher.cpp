// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "display_mode_switcher.h"

#include "whole_pixels.h"

namespace zorvick {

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
        const bool listed = backend_.EnumerateMode(ModeIndex, DisplayModeRecord);
        if (ModeIndex == kLastModeIndex || !listed)
            break;
        ++ModeIndex;
    }

    DisplayModeRecord.dmFields = kSizeFields;
    DisplayModeRecord.dmPelsWidth = static_cast<std::uint32_t>(*pelsWidth);
    DisplayModeRecord.dmPelsHeight = static_cast<std::uint32_t>(*pelsHeight);
    return backend_.ChangeMode(DisplayModeRecord);
}

bool DisplayModeSwitcher::ListsMode(int width, int height)
{
    ModeRecord mode;
    for (int index = 0; index <= kLastModeIndex && backend_.EnumerateMode(index, mode); ++index) {
        if (static_cast<std::int64_t>(mode.dmPelsWidth) == width
            && static_cast<std::int64_t>(mode.dmPelsHeight) == height) {
            return true;
        }
    }
    return false;
}

} // namespace zorvick
