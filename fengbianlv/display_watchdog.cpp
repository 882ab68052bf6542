// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "display_watchdog.h"

#include "display_mode_switcher.h"
#include "watchdog_protocol.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace zorvick {

DisplayWatchdog::DisplayWatchdog(int connection, int width, int height, DisplayOpener openDisplay)
    : connection_(connection), width_(width), height_(height), openDisplay_(std::move(openDisplay))
{
}

DisplayWatchdog::Outcome DisplayWatchdog::Run()
{
    const char ready = watchdog_protocol::kReady;
    while (::send(connection_, &ready, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }

    char buffer[64];
    for (;;) {
        const ssize_t n = ::read(connection_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == watchdog_protocol::kRestored)
                return Outcome::Released;
        }
    }

    std::unique_ptr<DisplayBackend> display = openDisplay_();
    if (!display)
        return Outcome::RestoreRefused;
    DisplayModeSwitcher switcher(*display);
    const bool accepted = switcher.SetDisplayMode(static_cast<float>(width_), static_cast<float>(height_));
    return accepted ? Outcome::Restored : Outcome::RestoreRefused;
}

} // namespace zorvick
