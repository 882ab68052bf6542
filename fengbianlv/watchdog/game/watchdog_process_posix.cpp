// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/watchdog/game/watchdog_process.h"

#include "fengbianlv/watchdog/watchdog_protocol.h"
#include "program_log/program_log.h"
#include "watchdog_location.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

// POSIX's own declaration of the environment, which posix_spawn passes on.
extern char** environ; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

namespace zorvick {
namespace {

// Runs the program's end of the watchdog link over a Unix socket pair whose other end becomes the
// child's standard input. Launch spawns the child and returns a StartingWatchdog that owns the
// socket and the process; AwaitReady waits for the ready byte, sends the whole mode if there is
// one, and moves both into the WatchdogProcess. From then on the open socket carries the state:
// Release sends a byte before closing it, while a close without that byte means restore. Lost
// checks the same socket, and Replace starts again from the kept order.
constexpr int kReadyTimeoutMs = 3000;
constexpr auto kExitWait = std::chrono::seconds(2);

// Waits up to `limit` for `pid` to end and reaps it. True once it is gone.
bool ReapWithin(int pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // ECHILD counts as gone: the child was already collected elsewhere, or SIGCHLD is ignored
        // and the kernel reaped it.
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        if (done < 0 && errno != EINTR)
            return false;
        // Checked after waitpid, so even a limit of zero looks at the child once. On a timeout the
        // child stays unreaped.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Accepts only the ready byte. A child that exits early closes its end, recv then gives 0, and the
// wait fails at once instead of running to the timeout.
bool WaitForReady(int fd)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadyTimeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The time left is worked out anew on each pass, so a signal does not extend the wait:
        // interrupted after 1000 ms, poll gets the remaining 2000. A negative value must not reach
        // poll, which would take it as no limit.
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        char byte = 0;
        const ssize_t got = ::recv(fd, &byte, 1, 0);
        if (got < 0 && errno == EINTR)
            continue;
        return got == 1 && byte == watchdog_protocol::kReady;
    }
}

bool SendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A stream socket may take only part: if 4 of 10 bytes go out, the next pass sends 6 from
        // offset 4. MSG_NOSIGNAL turns a vanished watchdog into an EPIPE error instead of a
        // SIGPIPE that would end the program.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

WatchdogProcess::~WatchdogProcess()
{
    // Closing our end without Release() is the signal to restore.
    if (connection_ >= 0)
        ::close(connection_);
}

int WatchdogProcess::Connection() const
{
    return connection_;
}

std::string WatchdogProcess::DefaultProgram()
{
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // readlink adds no terminating zero, so the length comes from its result. If it fails, the
    // empty string has no slash and the folder becomes ".", the current directory.
    std::string self = n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
    const std::size_t slash = self.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : self.substr(0, slash);
    return (std::filesystem::path(folder) / kWatchdogFromGameFolder).lexically_normal().string();
}

// Killed and reaped before its connection closes: the end of the connection is what tells
// a ready watchdog to restore.
void StartingWatchdog::Abandon() noexcept
{
    if (connection_ == -1)
        return;
    ::kill(pid_, SIGKILL);
    ReapWithin(pid_, kExitWait);
    ::close(connection_);
    connection_ = -1;
    pid_ = -1;
}

StartingWatchdog WatchdogProcess::Launch(const std::string& program, int width, int height,
                                         const std::string& savedFile, const std::optional<ModeRecord>& wholeMode)
{
    std::array ends = {-1, -1};
    // Close-on-exec keeps the program's end out of the child. If the watchdog held a copy of that
    // end, the stream would not end when the program dies and it would never notice.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        ReportLine("zorvick: no display watchdog: %s\n", std::strerror(errno));
        return {};
    }
    int childEnd = ends[1];
    if (childEnd == STDIN_FILENO) {
        // dup2 onto itself would keep close-on-exec set; move it out of the way.
        childEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 3);
        ::close(ends[1]);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childEnd, STDIN_FILENO);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A blocked signal mask and ignored signals survive exec, so both are reset: a program started
    // with SIGHUP ignored would otherwise pass that on to the watchdog.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    // A new session has no controlling terminal, which keeps the terminal's Ctrl-C and hang-up
    // away from the child.
    flags = static_cast<short>(flags | POSIX_SPAWN_SETSID);
#endif
    posix_spawnattr_setflags(&attributes, flags);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD})
        sigaddset(&defaults, signo);
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    std::string widthText = std::to_string(width);
    std::string heightText = std::to_string(height);
    std::string programCopy = program;
    std::string savedFileCopy = savedFile;
    // argv needs writable strings that live until posix_spawn returns, hence the copies. Without a
    // saved file the list ends early: program, "1920", "1080", null, so the watchdog gets no third
    // argument rather than an empty one.
    std::array<char*, 5> argv = {programCopy.data(), widthText.data(), heightText.data(),
                                 savedFile.empty() ? nullptr : savedFileCopy.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // Closed whether or not the spawn worked. While the program kept this copy open, the
    // watchdog's death would not end the stream, and WaitForReady and Lost depend on seeing that.
    if (childEnd >= 0)
        ::close(childEnd);

    if (spawned != 0) {
        // posix_spawn returns the error number itself, so the text comes from that result and not
        // from errno.
        ReportLine("zorvick: cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        ::close(ends[0]);
        return {};
    }
    return StartingWatchdog(ends[0], -1, static_cast<int>(pid), {program, width, height, savedFile, wholeMode});
}

bool WatchdogProcess::AwaitReady(StartingWatchdog starting)
{
    if (Running())
        return true;
    if (!starting.Launched())
        return false;
    if (!WaitForReady(starting.connection_)) {
        ReportLine("zorvick: the display watchdog %s did not start\n", starting.order_.program.c_str());
        return false; // `starting` ends it
    }
    if (starting.order_.wholeMode
        && !SendAll(starting.connection_, watchdog_protocol::WholeModeWord(*starting.order_.wholeMode))) {
        ReportLine("zorvick: cannot tell the display watchdog the whole mode (%s); it puts back the size\n",
                   std::strerror(errno));
    }
    // Empties `starting`, so that its destructor does not kill the watchdog just adopted. Only now
    // does the listener hear of the socket.
    TakeOver(starting);
    if (listener_)
        listener_(connection_);
    return true;
}

void WatchdogProcess::Release()
{
    if (connection_ < 0)
        return;
    const char restored = watchdog_protocol::kRestored;
    while (::send(connection_, &restored, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
    // Closing right after the send is fine: the byte is already queued and is read before the end
    // of the stream. pid_ survives the close, so the child can still be reaped.
    CloseConnection();
    ReapWithin(pid_, kExitWait);
}

bool WatchdogProcess::Lost() const
{
    if (connection_ < 0)
        return false;
    char byte = 0;
    ssize_t n = -1;
    do {
        // Peeking without waiting leaves the stream as it was. A live, quiet watchdog gives
        // EAGAIN, which counts as not lost.
        n = ::recv(connection_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    // The watchdog sends nothing after it is ready: end of stream, or an
    // error such as a reset connection, means it is gone.
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

bool WatchdogProcess::Replace()
{
    // order_ is filled only by TakeOver, so an empty program means that no watchdog ever became
    // ready.
    if (order_.program.empty())
        return false;
    // The old connection has to go first, because Start returns true at once while Running()
    // holds.
    if (connection_ >= 0) {
        CloseConnection();
        // Gone already, or about to be: only its exit status is left to take.
        ReapWithin(pid_, kExitWait);
    }
    return Start(order_.program, order_.width, order_.height, order_.savedFile, order_.wholeMode);
}

void WatchdogProcess::CloseConnection()
{
    // Told while the descriptor is still open, so the listener can stop watching it before the
    // number is free for reuse.
    if (listener_)
        listener_(-1);
    ::close(connection_);
    connection_ = -1;
}

} // namespace zorvick
