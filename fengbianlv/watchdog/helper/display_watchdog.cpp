// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "display_watchdog.h"

#include "display_mode_switcher.h"
#include "program_log.h"
#include "saved_mode_file.h"
#include "watchdog_channel.h"
#include "watchdog_protocol.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace zorvick {

DisplayWatchdog::DisplayWatchdog(int connection, int width, int height, DisplayOpener openDisplay,
                                 std::string savedFile)
    : connection_(connection), width_(width), height_(height), openDisplay_(std::move(openDisplay)),
      savedFile_(std::move(savedFile))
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
        for (int i = 0; i < n; ++i) {
            if (buffer[i] == watchdog_protocol::kRestored)
                return Outcome::Released;
        }
    }

    std::unique_ptr<DisplayBackend> display = openDisplay_();
    if (!display)
        return Outcome::RestoreRefused;
    DisplayModeSwitcher switcher(*display);
    if (!switcher.SetDisplayMode(static_cast<float>(width_), static_cast<float>(height_)))
        return Outcome::RestoreRefused; // the file stays: it is the record of the lost mode
    if (!savedFile_.empty()) {
        const std::string content = SavedModeFileContent(std::to_string(width_), std::to_string(height_));
        const SavedFileRemoval removal = RemoveSavedModeFileIfUnchanged(savedFile_, content);
        if (removal == SavedFileRemoval::Different) {
            ReportLine("zorvick-watchdog: %s was changed since the start; it is left in place\n", savedFile_.c_str());
        } else if (removal == SavedFileRemoval::Failed) {
            const int error = errno;
            ReportLine("zorvick-watchdog: cannot remove %s (%s); it is left in place\n", savedFile_.c_str(),
                       std::strerror(error));
        }
    }
    return Outcome::Restored;
}

} // namespace zorvick
