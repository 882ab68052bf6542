// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The display watchdog on Windows. A mode set with ChangeDisplaySettingsA
// outlives the process that set it, so a helper process has to put it back
// when the program is ended by TerminateProcess, the task manager or a crash.
// The two are connected by a named pipe: the program keeps the server end, the
// watchdog gets the client end as its standard input. When the program ends in
// any way, Windows closes the server end and the watchdog's read fails.
#include "fengbianlv/watchdog/game/watchdog_process.h"

#include "fengbianlv/watchdog/watchdog_protocol.h"
#include "fengbianlv/win32/win32_files.h"
#include "program_log/program_log.h"
#include "watchdog_location.h"

#include "fengbianlv/win32/windows_api.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace zorvick {
namespace {

// A virus scanner may hold a program's first start for seconds (and Wine on a
// busy machine is slower still); the game waits for its watchdog only once.
constexpr DWORD kReadyTimeoutMs = 10000;
constexpr DWORD kExitWaitMs = 2000;

HANDLE AsHandle(int value)
{
    return LongToHandle(value);
}

int AsInt(HANDLE handle)
{
    return static_cast<int>(HandleToLong(handle));
}

// The server end of a new pipe of this process's own, and the pipe's name.
// FILE_FLAG_FIRST_PIPE_INSTANCE refuses a name that another process holds.
HANDLE CreateServerEnd(std::wstring& name)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = L"\\\\.\\pipe\\zorvick-watchdog-" + std::to_wstring(GetCurrentProcessId()) + L"-"
               + std::to_wstring(++counter) + L"-" + std::to_wstring(GetTickCount64());
        const HANDLE server = CreateNamedPipeW(
            name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 64, 64, 0, nullptr);
        if (server != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED)
            return server;
    }
    return INVALID_HANDLE_VALUE;
}

// `argument` as one word of a command line, as CommandLineToArgvW and the C
// run-time read it back: in double quotes, a quote escaped with a backslash,
// and the backslashes before a quote (or the closing quote) doubled.
std::wstring QuotedArgument(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(2 * backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

// An inheritable copy of `handle`, or nothing when there is none to copy.
HANDLE InheritableCopy(HANDLE handle)
{
    HANDLE copy = nullptr;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE
        || !DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS)) {
        return nullptr;
    }
    return copy;
}

std::string LastErrorText()
{
    const DWORD error = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    return Utf8Path(message);
}

// Waits until the watchdog says it is ready, or has ended, or the time is up.
bool WaitForReady(HANDLE server, HANDLE process)
{
    const ULONGLONG deadline = GetTickCount64() + kReadyTimeoutMs;
    while (GetTickCount64() < deadline) {
        DWORD available = 0;
        if (!PeekNamedPipe(server, nullptr, 0, nullptr, &available, nullptr))
            return false;
        if (available > 0) {
            char byte = 0;
            DWORD got = 0;
            return ReadFile(server, &byte, 1, &got, nullptr) && got == 1 && byte == watchdog_protocol::kReady;
        }
        if (WaitForSingleObject(process, 5) == WAIT_OBJECT_0)
            return false;
    }
    return false;
}

} // namespace

WatchdogProcess::~WatchdogProcess()
{
    // Closing our end without Release() is the signal to restore.
    if (connection_ != -1)
        CloseHandle(AsHandle(connection_));
    if (process_ != -1)
        CloseHandle(AsHandle(process_));
}

int WatchdogProcess::Connection() const
{
    return connection_ == -1 ? -1 : process_;
}

std::string WatchdogProcess::DefaultProgram()
{
    std::vector<wchar_t> buffer(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    const std::filesystem::path self(std::wstring(buffer.data(), n));
    const std::filesystem::path program =
        (self.parent_path() / std::filesystem::path(kWatchdogFromGameFolder)).lexically_normal();
    return Utf8Path(program.wstring());
}

// Ended before its pipe closes: the end of the pipe is what tells a ready watchdog to
// restore.
void StartingWatchdog::Abandon() noexcept
{
    if (connection_ == -1)
        return;
    TerminateProcess(AsHandle(process_), 1);
    WaitForSingleObject(AsHandle(process_), kExitWaitMs);
    CloseHandle(AsHandle(process_));
    CloseHandle(AsHandle(connection_));
    connection_ = -1;
    process_ = -1;
    pid_ = -1;
}

StartingWatchdog WatchdogProcess::Launch(const std::string& program, int width, int height,
                                         const std::string& savedFile, const std::optional<ModeRecord>& wholeMode)
{
    std::wstring pipeName;
    const HANDLE server = CreateServerEnd(pipeName);
    if (server == INVALID_HANDLE_VALUE) {
        ReportLine("zorvick: no display watchdog: %s\n", LastErrorText().c_str());
        return {};
    }
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE client =
        CreateFileW(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr);
    if (client == INVALID_HANDLE_VALUE) {
        ReportLine("zorvick: no display watchdog: %s\n", LastErrorText().c_str());
        CloseHandle(server);
        return {};
    }
    const HANDLE errors = InheritableCopy(GetStdHandle(STD_ERROR_HANDLE));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = client;
    startup.hStdOutput = nullptr;
    startup.hStdError = errors;
    const std::wstring file = WidePath(program);
    std::wstring commandLine = L"\"" + file + L"\" " + std::to_wstring(width) + L" " + std::to_wstring(height);
    if (!savedFile.empty())
        commandLine += L" " + QuotedArgument(WidePath(savedFile));
    PROCESS_INFORMATION started{};
    // No console, so closing the program's console window or Ctrl-C there does
    // not end it; out of the program's job where the job allows it, so that
    // ending the job does not take the watchdog along.
    const DWORD flags = DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP;
    BOOL ok = CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                             flags | CREATE_BREAKAWAY_FROM_JOB, nullptr, nullptr, &startup, &started);
    if (!ok && GetLastError() == ERROR_ACCESS_DENIED) {
        ok = CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup,
                            &started);
    }
    const std::string why = ok ? std::string() : LastErrorText();
    CloseHandle(client);
    if (errors != nullptr)
        CloseHandle(errors);
    if (!ok) {
        ReportLine("zorvick: cannot start %s: %s\n", program.c_str(), why.c_str());
        CloseHandle(server);
        return {};
    }
    CloseHandle(started.hThread);
    return StartingWatchdog(AsInt(server), AsInt(started.hProcess), static_cast<int>(started.dwProcessId),
                            {program, width, height, savedFile, wholeMode});
}

bool WatchdogProcess::AwaitReady(StartingWatchdog starting)
{
    if (Running())
        return true;
    if (!starting.Launched())
        return false;
    const HANDLE server = AsHandle(starting.connection_);
    if (!WaitForReady(server, AsHandle(starting.process_))) {
        ReportLine("zorvick: the display watchdog %s did not start\n", starting.order_.program.c_str());
        return false; // `starting` ends it
    }
    if (starting.order_.wholeMode) {
        const std::string word = watchdog_protocol::WholeModeWord(*starting.order_.wholeMode);
        DWORD written = 0;
        if (!WriteFile(server, word.data(), static_cast<DWORD>(word.size()), &written, nullptr)
            || written != word.size()) {
            ReportLine("zorvick: cannot tell the display watchdog the whole mode (%s); it puts back the size\n",
                       LastErrorText().c_str());
        }
    }
    TakeOver(starting);
    if (listener_)
        listener_(process_);
    return true;
}

void WatchdogProcess::Release()
{
    if (connection_ == -1)
        return;
    const char restored = watchdog_protocol::kRestored;
    DWORD written = 0;
    WriteFile(AsHandle(connection_), &restored, 1, &written, nullptr);
    CloseConnection();
}

bool WatchdogProcess::Lost() const
{
    return connection_ != -1 && WaitForSingleObject(AsHandle(process_), 0) == WAIT_OBJECT_0;
}

bool WatchdogProcess::Replace()
{
    if (order_.program.empty())
        return false;
    if (connection_ != -1)
        CloseConnection(); // gone already, or about to be
    return Start(order_.program, order_.width, order_.height, order_.savedFile, order_.wholeMode);
}

void WatchdogProcess::CloseConnection()
{
    if (listener_)
        listener_(-1);
    // The watchdog reads the word and ends: wait (briefly) for that before
    // the pipe goes, so that the word is not lost with the pipe.
    WaitForSingleObject(AsHandle(process_), kExitWaitMs);
    CloseHandle(AsHandle(connection_));
    connection_ = -1;
    CloseHandle(AsHandle(process_));
    process_ = -1;
}

} // namespace zorvick
