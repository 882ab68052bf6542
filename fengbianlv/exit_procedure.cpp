// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "exit_procedure.h"

#include "numeric_text.h"
#include "saved_mode_reader.h"
#include "whole_pixels.h"

#include <cmath>
#include <limits>

namespace zorvick {
namespace {

// A double as a single-precision number; beyond float's range it becomes an
// infinity (which no display accepts) instead of an undefined conversion.
float ToSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

bool IsUsableSize(float width, float height)
{
    const auto w = WholePixels(width);
    const auto h = WholePixels(height);
    return w && h && *w > 0 && *h > 0;
}

} // namespace

ExitOutcome RunExit(LayoutPair layout, DisplayModeSwitcher& display, RestoreGuard& guard, const std::string& path)
{
    ExitOutcome outcome;
    if (layout == LayoutPair::Wide)
        display.SetDisplayMode(1366.0f, 768.0f);

    SavedModeReader file;
    if (file.Open(path) == SavedModeReader::OpenResult::Opened) {
        const std::string SavedWidthText = file.ReadField();
        const std::string SavedHeightText = file.ReadField();
        const float width = ToSingle(NumericValueOfText(SavedWidthText));
        const float height = ToSingle(NumericValueOfText(SavedHeightText));
        if (IsUsableSize(width, height) && display.SetDisplayMode(width, height)) {
            guard.MarkRestored();
            outcome.restored = ExitOutcome::Restored::SavedMode;
        }
    }
    if (outcome.restored == ExitOutcome::Restored::Nothing && guard.RestoreNow()) {
        outcome.restored = ExitOutcome::Restored::MeasuredMode;
    }
    file.Close();
    outcome.fileDeleted = DeleteSavedModeFile(path);
    return outcome;
}

} // namespace zorvick
