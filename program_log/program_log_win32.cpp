// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The log file on Windows: %LOCALAPPDATA%\Zorvick\zorvick.log, UTF-8 text that Notepad
// opens (a byte-order mark first, CR LF line ends), one report per line with the local
// time in front. The game and its watchdog both add to it; each line goes in with one write
// to a handle opened for appending only, so that lines of the two never mix, and nothing
// keeps the file open.
#include "program_log/program_log.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace zorvick {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// %LOCALAPPDATA%\Zorvick; empty when the variable is not set.
std::wstring LogFolder()
{
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0)
        return {};
    std::wstring folder(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), size);
    if (length == 0 || length >= size)
        return {};
    folder.resize(length);
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder + L"Zorvick";
}

std::wstring LogFile()
{
    const std::wstring folder = LogFolder();
    return folder.empty() ? std::wstring() : folder + L"\\zorvick.log";
}

std::string Utf8(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

// Says once per run, on standard error alone, that there is no log to be had.
void SayNoLog(const char* why, unsigned long error)
{
    static bool said = false;
    if (said)
        return;
    said = true;
    std::fprintf(stderr, "zorvick: no log file: %s (error %lu); these lines go to standard error only\n", why, error);
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != FALSE
           && written == bytes.size();
}

// "2026-09-01 08:05:09 ": the local time of a line.
std::string LocalTimeStamp()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    return stamp;
}

} // namespace

void AppendToProgramLog(std::string_view line)
{
    const std::wstring folder = LogFolder();
    if (folder.empty()) {
        SayNoLog("LOCALAPPDATA is not set", 0);
        return;
    }
    CreateDirectoryW(folder.c_str(), nullptr); // there already, as a rule
    const HANDLE file = CreateFileW(LogFile().c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        SayNoLog("it cannot be opened", GetLastError());
        return;
    }
    LARGE_INTEGER size{};
    std::string entry;
    if (GetFileSizeEx(file, &size) && size.QuadPart == 0)
        entry = kByteOrderMark;
    entry += LocalTimeStamp();
    // Line ends as Notepad wants them before Windows 10 1809: CR LF.
    for (const char c : line) {
        if (c == '\n')
            entry += '\r';
        entry += c;
    }
    if (entry.back() != '\n')
        entry += "\r\n";
    if (!WriteAll(file, entry))
        SayNoLog("it cannot be written", GetLastError());
    CloseHandle(file);
}

std::string ProgramLogPath()
{
    return Utf8(LogFile());
}

void TrimProgramLog()
{
    const std::wstring name = LogFile();
    if (name.empty())
        return;
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return; // no log yet
    LARGE_INTEGER size{};
    const std::size_t kept = kByteOrderMark.size() + kProgramLogKeptBytes;
    if (!GetFileSizeEx(file, &size) || static_cast<unsigned long long>(size.QuadPart) <= kept) {
        CloseHandle(file);
        return;
    }
    // The end of the log, and the byte before it, which tells whether it begins a line.
    std::string end(kProgramLogKeptBytes + 1, '\0');
    LARGE_INTEGER from{};
    from.QuadPart = size.QuadPart - static_cast<LONGLONG>(end.size());
    DWORD got = 0;
    bool ok = SetFilePointerEx(file, from, nullptr, FILE_BEGIN)
              && ReadFile(file, end.data(), static_cast<DWORD>(end.size()), &got, nullptr) && got == end.size();
    if (ok) {
        std::string trimmed(kByteOrderMark);
        trimmed += ProgramLogTail(end, kProgramLogKeptBytes);
        const LARGE_INTEGER start{};
        ok = SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && WriteAll(file, trimmed) && SetEndOfFile(file);
    }
    if (!ok)
        std::fprintf(stderr, "zorvick: the log %s could not be cut to its last lines (error %lu)\n", Utf8(name).c_str(),
                     GetLastError());
    CloseHandle(file);
}

} // namespace zorvick
