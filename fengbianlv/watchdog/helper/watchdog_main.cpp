// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// zorvick-watchdog WIDTH HEIGHT [SAVED-FILE]
//
// Started by the game before it first changes the display mode, with the mode
// the screen had at start and its connection to the game (a socket; on Windows
// a named pipe) on its standard input; the game then tells it, over that
// connection, the whole mode (refresh rate and all) it measured at start.
// Puts that mode back if the game ends without saying that it did so itself,
// then removes SAVED-FILE, the game's saved display-mode file, when it still
// holds exactly that mode as the game wrote it, and exits. See
// WatchdogProcess and DisplayWatchdog.
#include "fengbianlv/modes/display_backend_factory.h"
#include "fengbianlv/watchdog/helper/display_watchdog.h"
#include "fengbianlv/watchdog/helper/watchdog_channel.h"
#include "program_log/program_log.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool ParsePixels(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

} // namespace

int main(int argc, char** argv)
{
    zorvick::watchdog_channel::DetachFromProgram();

    const std::vector<std::string> arguments = zorvick::watchdog_channel::Arguments(argc, argv);
    int width = 0;
    int height = 0;
    if (arguments.size() < 2 || arguments.size() > 3 || !ParsePixels(arguments[0], width)
        || !ParsePixels(arguments[1], height) || (arguments.size() == 3 && arguments[2].empty())) {
        std::fprintf(stderr, "usage: zorvick-watchdog WIDTH HEIGHT [SAVED-FILE] (a socket to the game on standard "
                             "input)\n");
        return 2;
    }
    const std::string savedFile = arguments.size() == 3 ? arguments[2] : std::string();
    zorvick::DisplayWatchdog watchdog(
        zorvick::watchdog_channel::OnStandardInput(), width, height, [] { return zorvick::CreateDisplayBackend(); },
        savedFile);
    const auto outcome = watchdog.Run();
    if (outcome == zorvick::DisplayWatchdog::Outcome::RestoreRefused) {
        zorvick::ReportLine("zorvick-watchdog: the display refused %dx%d\n", width, height);
        return 1;
    }
    return 0;
}
