// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/mode_record.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace zorvick {

// What a watchdog is started with, kept to start another one like it.
struct WatchdogOrder {
    std::string program;
    int width = 0;
    int height = 0;
    std::string savedFile;
    std::optional<ModeRecord> wholeMode;
};

// A watchdog program that WatchdogProcess::Launch started and that has not yet said it is
// ready. It can only be awaited (WatchdogProcess::AwaitReady, which makes it the
// program's watchdog) or abandoned: destroyed unawaited, it ends the process it launched
// before closing the connection, so that process never acts on the display or the saved
// file. Until it is awaited the program has no watchdog, and nothing may change the
// display.
class StartingWatchdog {
public:
    StartingWatchdog() = default; // nothing launched
    ~StartingWatchdog() { Abandon(); }
    StartingWatchdog(StartingWatchdog&& other) noexcept { *this = std::move(other); }
    StartingWatchdog& operator=(StartingWatchdog&& other) noexcept;
    StartingWatchdog(const StartingWatchdog&) = delete;
    StartingWatchdog& operator=(const StartingWatchdog&) = delete;

    bool Launched() const { return connection_ != -1; }
    // The launched process's id, -1 when nothing was launched.
    int Pid() const { return pid_; }

private:
    friend class WatchdogProcess;
    StartingWatchdog(int connection, int process, int pid, WatchdogOrder order)
        : connection_(connection), process_(process), pid_(pid), order_(std::move(order))
    {
    }
    void Abandon() noexcept; // one per platform

    int connection_ = -1; // as in WatchdogProcess
    int process_ = -1;
    int pid_ = -1;
    WatchdogOrder order_;
};

// The program's side of the display watchdog (the zorvick-watchdog program).
// Start() launches it out of reach of the program's terminal or console, so
// that Ctrl-C and the terminal's hang-up (closing the console window) do not
// reach it, connected to this process by a socket pair (Linux:
// watchdog_process_posix.cpp) or a named pipe (Windows:
// watchdog_process_win32.cpp) on the watchdog's standard input, and waits
// until it reports that it is ready. From then on the
// watchdog puts the given mode back as soon as this process ends without
// having sent Release(): a crash or kill -9 included, since the kernel closes
// the connection of a dead process. Release() tells it that the display is
// back, closes the connection and waits (briefly) until it has exited.
class WatchdogProcess {
public:
    WatchdogProcess() = default;
    ~WatchdogProcess(); // leaves a running watchdog to do its work
    WatchdogProcess(const WatchdogProcess&) = delete;
    WatchdogProcess& operator=(const WatchdogProcess&) = delete;

    // Launches `program` to restore width x height and waits until it reports
    // that it is ready. Returns whether it runs and is ready; on failure one
    // line goes to stderr, and a watchdog that never became ready is ended.
    // With a `savedFile`, the watchdog that puts the mode back also removes
    // that saved display-mode file when it still holds exactly that mode as
    // the program writes it. A `wholeMode` is sent to it once it is ready
    // (watchdog_protocol::kWholeMode): it then puts back that whole mode, rate
    // and all, when it has the size width x height.
    bool Start(const std::string& program, int width, int height, const std::string& savedFile = {},
               const std::optional<ModeRecord>& wholeMode = std::nullopt)
    {
        return Running() || AwaitReady(Launch(program, width, height, savedFile, wholeMode));
    }
    // Start in two steps, so that other work goes on while the watchdog gets ready: Launch
    // starts the program and returns at once (nothing launched, after one line on stderr,
    // when it cannot start); AwaitReady waits until it is ready and makes it this
    // process's watchdog, with the result of Start. A watchdog that already runs is kept,
    // and `starting` abandoned.
    static StartingWatchdog Launch(const std::string& program, int width, int height, const std::string& savedFile = {},
                                   const std::optional<ModeRecord>& wholeMode = std::nullopt);
    bool AwaitReady(StartingWatchdog starting);
    // The display is back: the watchdog ends without touching it.
    void Release();
    bool Running() const { return connection_ >= 0; }
    // The watchdog's process id.
    int Pid() const { return pid_; }

    // Whether the watchdog has gone although it was not released: its end of
    // the connection is closed, or its process has ended (only SIGKILL, or
    // TerminateProcess, ends it before its work is done).
    // Does not wait.
    bool Lost() const;
    // Starts a new watchdog like the last one, after reaping a lost one.
    // Returns whether the new one runs and is ready.
    bool Replace();

    // What the program's event loop watches to notice a lost watchdog at
    // once, -1 when there is no watchdog: the socket to it on Linux (it turns
    // readable), the watchdog's process handle on Windows (it is signalled;
    // a kernel handle's value fits an int). And a function told of every
    // change of it: the new one after a start, -1 just before the connection
    // is closed.
    int Connection() const;
    void SetConnectionListener(std::function<void(int)> listener) { listener_ = std::move(listener); }

    // The watchdog program, found from the folder of the running program's
    // executable (libexec/zorvick beside bin on Linux, the same folder on
    // Windows; in the build tree as installed).
    static std::string DefaultProgram();

private:
    void CloseConnection();
    // Makes a ready watchdog this process's own; `starting` is left with nothing launched.
    void TakeOver(StartingWatchdog& starting)
    {
        connection_ = std::exchange(starting.connection_, -1);
        process_ = std::exchange(starting.process_, -1);
        pid_ = std::exchange(starting.pid_, -1);
        order_ = std::move(starting.order_);
    }

    int connection_ = -1; // the socket; on Windows the pipe's handle
    int process_ = -1;    // Windows: the watchdog's process handle
    int pid_ = -1;
    WatchdogOrder order_;
    std::function<void(int)> listener_;
};

inline StartingWatchdog& StartingWatchdog::operator=(StartingWatchdog&& other) noexcept
{
    if (this != &other) {
        Abandon();
        connection_ = std::exchange(other.connection_, -1);
        process_ = std::exchange(other.process_, -1);
        pid_ = std::exchange(other.pid_, -1);
        order_ = std::move(other.order_);
    }
    return *this;
}

} // namespace zorvick
