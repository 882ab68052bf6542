// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// zorvick-watchdog WIDTH HEIGHT
//
// Started by the game before it first changes the display mode, with the mode
// the screen had at start and a socket to the game on its standard input.
// Puts that mode back if the game ends without saying that it did so itself,
// then exits. See WatchdogProcess.
#include "display_backend_factory.h"
#include "display_watchdog.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <unistd.h>

namespace {

bool ParsePixels(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A session of our own: the terminal's Ctrl-C and hang-up are not ours.
    // And no signal that can be caught ends the watchdog before its work is
    // done (SIGTERM from a `pkill zorvick`, a session's hang-up, ...): only
    // SIGKILL can, and then the game starts another watchdog. A real fault
    // still ends it, as the kernel does not let a fault be ignored.
    ::setsid();
    for (int signo = 1; signo < NSIG; ++signo) {
        if (signo != SIGKILL && signo != SIGSTOP && signo != SIGCHLD && signo != SIGCONT)
            std::signal(signo, SIG_IGN); // numbers the C library keeps for itself refuse, quietly
    }

    int width = 0;
    int height = 0;
    if (argc != 3 || !ParsePixels(argv[1], width) || !ParsePixels(argv[2], height)) {
        std::fprintf(stderr, "usage: zorvick-watchdog WIDTH HEIGHT (a socket to the game on standard input)\n");
        return 2;
    }
    zorvick::DisplayWatchdog watchdog(STDIN_FILENO, width, height, [] { return zorvick::CreateDisplayBackend(); });
    const auto outcome = watchdog.Run();
    if (outcome == zorvick::DisplayWatchdog::Outcome::RestoreRefused) {
        std::fprintf(stderr, "zorvick-watchdog: the display refused %dx%d\n", width, height);
        return 1;
    }
    return 0;
}
