// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/modes/screen_size.h"
#include "fengbianlv/saved_file/saved_mode_file.h"

#include <string>

namespace zorvick {

// What the start-up put on record before any display change: the mode to put
// back at the end of this run, and whether the saved display-mode file holds
// it (only then may the display be switched, and only then does Exit read and
// delete that file).
struct StartRecord {
    enum class Kind {
        Written,     // the measured mode, written to the file
        KeptEarlier, // an earlier run's record, kept (see RecordModeAtStart)
        NotWritten,  // nothing could be written: the file is not this run's
    };
    Kind kind = Kind::NotWritten;
    ScreenSize mode;     // the mode to put back
    std::string content; // the bytes this run wrote into the file (empty when NotWritten)

    bool FileIsOurs() const { return kind != Kind::NotWritten; }
};

// Records the display mode at start, from the measured size as GetScreenSize
// gave it (widthText, heightText), in the saved display-mode file `path`:
//  - Normally the measured texts are written as they are and are the mode to
//    put back.
//  - A run that ended without Exit and without its watchdog (both killed at
//    once) leaves the display in a game mode and its record in the file;
//    every ending that puts the mode back removes the record (RestoreGuard),
//    so a record found here proves a lost mode. So
//    when the screen is exactly in 1366 x 768 or 1024 x 768 and the file holds
//    a usable mode that the display lists, that differs from the screen's and
//    whose own aspect leads to the mode the screen is in, that earlier record
//    is kept (written again in the file's own form) and is
//    the mode to put back: the desktop's real mode is not lost. One line on
//    stderr says so.
//  - When the file cannot be written, one line on stderr names the folder;
//    the measured mode is the mode to put back and the kind is NotWritten.
StartRecord RecordModeAtStart(DisplayModeSwitcher& display, const std::string& widthText, const std::string& heightText,
                              const std::string& path = kSavedModeFileName);

} // namespace zorvick
