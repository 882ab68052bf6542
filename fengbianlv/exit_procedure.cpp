// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/exit_procedure.h"

#include "fengbianlv/modes/game_modes.h"
#include "fengbianlv/saved_file/saved_mode_reader.h"

namespace zorvick {

ExitOutcome RunExit(LayoutPair layout, DisplayModeSwitcher& display, RestoreGuard& guard, bool savedFileIsOurs,
                    const std::string& path)
{
    ExitOutcome outcome;
    if (!savedFileIsOurs) {
        // Nothing of this run's is on record, and the display was never
        // switched: whatever file is at the name is left alone, and only the
        // mode measured at start is put back, should the screen have left it.
        std::string widthText;
        std::string heightText;
        display.GetScreenSize(widthText, heightText);
        const ScreenSize now{std::stoi(widthText), std::stoi(heightText)};
        if (now == ScreenSize{guard.MeasuredWidth(), guard.MeasuredHeight()}) {
            guard.MarkRestored();
        } else if (guard.RestoreNow()) {
            outcome.restored = ExitOutcome::Restored::MeasuredMode;
        }
        return outcome;
    }

    // The file is Exit's to read and delete; a fallback restore below must
    // not take it away first.
    guard.LeaveSavedFileToExit();
    if (layout == LayoutPair::Wide) {
        const ScreenSize wide = GameModeOf(LayoutPair::Wide);
        display.SetDisplayMode(static_cast<float>(wide.width), static_cast<float>(wide.height));
    }

    SavedModeReader file;
    if (file.Open(path) == SavedModeReader::OpenResult::Opened) {
        const std::optional<ScreenSize> saved = ReadSavedMode(file);
        if (saved && display.PutModeBack(*saved, guard.MeasuredWholeMode())) {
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
