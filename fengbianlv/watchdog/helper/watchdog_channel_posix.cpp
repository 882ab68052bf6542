// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/watchdog/helper/watchdog_channel.h"

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zorvick::watchdog_channel {

void DetachFromProgram()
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
}

std::vector<std::string> Arguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

int OnStandardInput()
{
    return STDIN_FILENO;
}

bool Send(int connection, char byte)
{
    for (;;) {
        if (::send(connection, &byte, 1, MSG_NOSIGNAL) == 1)
            return true;
        if (errno != EINTR)
            return false;
    }
}

int Receive(int connection, char* buffer, int size)
{
    for (;;) {
        const ssize_t n = ::read(connection, buffer, static_cast<std::size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 ? 0 : static_cast<int>(n);
    }
}

} // namespace zorvick::watchdog_channel
