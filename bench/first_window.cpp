// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Starts a program and reports how long it took to show its first window on
// the X server named by $DISPLAY:
//
//   first_window [--log FILE] [--timeout SECONDS] -- PROGRAM [ARGS...]
//
// Prints "PID MILLISECONDS" on standard output once a top-level window that is
// not override-redirect is mapped, measured from just before the program's
// fork and exec. The program keeps running; the caller ends it. Meant for a
// server without a window manager, where nothing else maps windows and a map
// makes the window visible at once. It waits for the X event itself: no
// polling adds its period to the figure. Exits 1 (and ends the program) when
// no window shows up in time, 2 on bad usage.
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: first_window [--log FILE] [--timeout SECONDS] -- PROGRAM [ARGS...]\n");
    return 2;
}

// The child's standard input from /dev/null, its output and errors into the log.
void RedirectChild(const char* log)
{
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) {
        dup2(in, STDIN_FILENO);
        close(in);
    }
    const int out = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        close(out);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const char* log = "/dev/null";
    double timeoutSeconds = 20;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            ++i;
            break;
        }
        if (arg == "--log" && i + 1 < argc) {
            log = argv[++i];
        } else if (arg == "--timeout" && i + 1 < argc) {
            timeoutSeconds = std::atof(argv[++i]);
            if (timeoutSeconds <= 0)
                return Usage();
        } else {
            return Usage();
        }
    }
    if (i >= argc || std::strcmp(argv[i - 1], "--") != 0)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_window: cannot open the X display\n");
        return 1;
    }
    // Window creations and maps of every top-level window arrive as events on the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_window: fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        RedirectChild(log);
        execvp(argv[i], argv + i);
        std::fprintf(stderr, "first_window: cannot start %s: %s\n", argv[i], std::strerror(errno));
        _exit(127);
    }

    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::printf("%d %.1f\n", static_cast<int>(child), ms);
                XCloseDisplay(display);
                return 0;
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_window: %s ended before it showed a window\n", argv[i]);
            return 1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            std::fprintf(stderr, "first_window: no window of %s within %g s\n", argv[i], timeoutSeconds);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 1;
        }
        // Wakes for the server's events, and every 50 ms to see whether the child ended.
        poll(&connection, 1, static_cast<int>(left < 50 ? left : 50));
    }
}
