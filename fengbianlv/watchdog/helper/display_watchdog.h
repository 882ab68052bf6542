// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "display_backend.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvick {

// The watchdog's side of the connection with the program (see
// WatchdogProcess): reports ready on `connection`, then waits. When the
// program says that it restored the display, the watchdog leaves the display
// alone; when the connection ends without that word (the program ended in any
// way at all), it opens the display with `openDisplay` and switches it to
// width x height through SetDisplayMode. Once that mode is back, a
// `savedFile` (the program's saved display-mode file) is removed when it
// still holds exactly that mode as the program writes it: the record is not
// needed any more, and a file someone else wrote or changed stays.
class DisplayWatchdog {
public:
    enum class Outcome { Released, Restored, RestoreRefused };
    using DisplayOpener = std::function<std::unique_ptr<DisplayBackend>()>;

    DisplayWatchdog(int connection, int width, int height, DisplayOpener openDisplay, std::string savedFile = {});

    Outcome Run();

private:
    int connection_;
    int width_;
    int height_;
    DisplayOpener openDisplay_;
    std::string savedFile_;
};

} // namespace zorvick
