// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

// Looking at a watchdog from outside without waiting a while for something not to happen:
// a stop that says the process took everything sent to it before and lives, and the bytes
// it has not read yet.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

// Sends SIGSTOP to the child `pid` and waits until it has stopped or ended; the child's
// state stays for whoever reaps it (si_pid is 0 when there was no such child). The stop
// is generated after every signal sent before it: a signal that ended the process when it
// was sent leaves it dying, and the stop is dropped; one still to be delivered is
// delivered first or stays pending while it is stopped. A process that is ending for a
// reason of its own ends too. So CLD_STOPPED with SIGSTOP says that it took everything
// sent before and still lives; SIGCONT lets it go on.
inline siginfo_t StopAndWait(pid_t pid)
{
    siginfo_t info{};
    if (::kill(pid, SIGSTOP) != 0)
        return info;
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WSTOPPED | WNOWAIT) != 0 && errno == EINTR) {
    }
    return info;
}

// Bytes sent from the local socket `fd` that its peer has not read yet; -1 when it cannot be
// told. A peer whose socket is closed drops what it did not read: this is 0 then too.
inline int UnreadByPeer(int fd)
{
    int bytes = -1;
    return ::ioctl(fd, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

// Waits until the peer of the local socket `fd` has read, or dropped, every byte sent to it;
// false when that took longer than `limit`. Runs no event loop meanwhile.
inline bool PeerTookAll(int fd, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const int unread = UnreadByPeer(fd);
        if (unread == 0)
            return true;
        if (unread < 0 || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
