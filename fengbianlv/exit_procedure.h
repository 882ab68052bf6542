// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "layouts/pair/layout_pair.h"

#include <string>

namespace zorvick {

// What RunExit did, for tests and for whoever wants to know; the caller ends
// the program whatever it says.
struct ExitOutcome {
    enum class Restored { SavedMode, MeasuredMode, Nothing };
    Restored restored = Restored::Nothing;
    bool fileDeleted = false;
};

// The Exit button of the welcome screen (and its close box), up to the end of
// the program, which is the caller's: the screen calls RunExit and then ends
// the program at once (QCoreApplication::exit(0) or equivalent).
//
// When this run wrote the saved display-mode file `path` (savedFileIsOurs):
//  1. Wide layout only: SetDisplayMode(1366, 768).
//  2. Open the saved display-mode file `path`; read its first two fields.
//  3. Their numeric values, as single-precision numbers, are the saved mode:
//     when it is usable (both whole sizes above 0 within the 32-bit range) it
//     is put back with PutModeBack: as the guard's whole mode measured at
//     start (refresh rate and all) when that has the saved size, else the
//     size alone as SetDisplayMode sets it; when it is not, or the display refuses it,
//     or the file could not be read (missing, not a regular file,
//     unreadable), the mode measured at start is put back instead
//     (guard.RestoreNow()). A saved mode that was applied pays the guard's
//     restore (guard.MarkRestored()).
//  4. Close the file; delete it.
// When it did not (the file could not be written at start, so the display was
// never switched), a file at `path` is an older run's and is neither read nor
// deleted; the only change is guard.RestoreNow() when the screen is no longer
// in the mode measured at start.
ExitOutcome RunExit(LayoutPair layout, DisplayModeSwitcher& display, RestoreGuard& guard, bool savedFileIsOurs,
                    const std::string& path = kSavedModeFileName);

} // namespace zorvick
