// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "display_watchdog.h"

#include "display_mode_switcher.h"
#include "watchdog_channel.h"
#include "watchdog_protocol.h"

#include <array>
#include <utility>

namespace zorvick {

// Run announces itself on the connection, then blocks reading it. A kRestored byte ends the run
// with the display untouched; if the connection yields nothing more before that byte, Run sets the
// width and height given here.
DisplayWatchdog::DisplayWatchdog(int connection, int width, int height, DisplayOpener openDisplay)
    : connection_(connection), width_(width), height_(height), openDisplay_(std::move(openDisplay))
{
}

DisplayWatchdog::Outcome DisplayWatchdog::Run()
{
    watchdog_channel::Send(connection_, watchdog_protocol::kReady);

    std::array<char, 64> buffer{};
    for (;;) {
        const int n = watchdog_channel::Receive(connection_, buffer.data(), static_cast<int>(buffer.size()));
        if (n <= 0)
            break;
        // One read may bring several bytes, so each is checked; other values are ignored.
        for (int i = 0; i < n; ++i) {
            if (buffer[i] == watchdog_protocol::kRestored)
                return Outcome::Released;
        }
    }

    // Opened only now, so a released watchdog never calls openDisplay_.
    std::unique_ptr<DisplayBackend> display = openDisplay_();
    if (!display)
        return Outcome::RestoreRefused;
    DisplayModeSwitcher switcher(*display);
    const bool accepted = switcher.SetDisplayMode(static_cast<float>(width_), static_cast<float>(height_));
    return accepted ? Outcome::Restored : Outcome::RestoreRefused;
}

} // namespace zorvick
