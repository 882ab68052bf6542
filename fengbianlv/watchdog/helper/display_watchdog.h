// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"
#include "fengbianlv/modes/mode_record.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvick {

// The watchdog's side of the connection with the program (see
// WatchdogProcess): reports ready on `connection`, then waits. The program may
// tell it the mode it measured at start, whole (watchdog_protocol::kWholeMode).
// When the program says that it restored the display, the watchdog leaves the
// display alone; when the connection ends without that word (the program
// ended in any way at all), it opens the display with `openDisplay` and puts
// width x height back through PutModeBack: as the whole mode it was told,
// when that has this size, else the size alone. Once that mode is back, a
// `savedFile` (the program's saved display-mode file) is removed when it
// still holds exactly that mode as the program writes it: the record is not
// needed any more, and a file someone else wrote or changed stays.
class DisplayWatchdog {
public:
    enum class Outcome { Released, Restored, RestoreRefused };
    using DisplayOpener = std::function<std::unique_ptr<DisplayBackend>()>;

    DisplayWatchdog(int connection, int width, int height, DisplayOpener openDisplay, std::string savedFile = {});

    Outcome Run();

    // The whole mode the program told, once Run has returned; nothing when it
    // told none (or none that could be read).
    const std::optional<ModeRecord>& WholeMode() const { return wholeMode_; }

private:
    // Takes in what the program sent; true once it said kRestored.
    bool Read(const char* bytes, int count);

    int connection_;
    int width_;
    int height_;
    DisplayOpener openDisplay_;
    std::string savedFile_;
    std::optional<ModeRecord> wholeMode_;
    bool inWord_ = false; // within the text of a kWholeMode word
    std::string word_;
};

} // namespace zorvick
