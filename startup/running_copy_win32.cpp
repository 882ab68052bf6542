// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/running_copy.h"

#include "program_log/program_log.h"

#include <cwchar>
#include <string>

#include <windows.h>

namespace zorvick {

namespace {

// The full path of the program file of the process `id`, or "" when it cannot be read.
std::wstring ProgramOf(DWORD id)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr)
        return {};
    std::wstring path(MAX_PATH * 4, L'\0');
    auto size = static_cast<DWORD>(path.size());
    const bool read = QueryFullProcessImageNameW(process, 0, path.data(), &size) != FALSE;
    CloseHandle(process);
    path.resize(read ? size : 0);
    return path;
}

std::wstring OwnProgram()
{
    return ProgramOf(GetCurrentProcessId());
}

struct Search {
    DWORD wantedId = 0;   // 0: any other process of this program file
    std::wstring program; // this program file
    HWND found = nullptr;
    DWORD foundId = 0;
};

// EnumWindows goes from the top of the Z order down: the first match is the topmost.
BOOL CALLBACK Visit(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    if (IsWindowVisible(window) == FALSE)
        return TRUE;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    if (id == GetCurrentProcessId())
        return TRUE;
    const bool wanted = search.wantedId != 0
                            ? id == search.wantedId
                            : !search.program.empty() && _wcsicmp(ProgramOf(id).c_str(), search.program.c_str()) == 0;
    if (!wanted)
        return TRUE;
    search.found = window;
    search.foundId = id;
    return FALSE;
}

} // namespace

void BringRunningCopyForward(qint64 runningCopyId)
{
    Search search;
    search.wantedId = static_cast<DWORD>(runningCopyId > 0 ? runningCopyId : 0);
    search.program = OwnProgram();
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        ReportLine("zorvick: the game already runs but shows no window yet\n");
        return;
    }
    // This copy was just started by the pupil, so it may set the foreground window; it
    // also lets the running copy take the foreground itself.
    AllowSetForegroundWindow(search.foundId);
    if (IsIconic(search.found) != FALSE)
        ShowWindow(search.found, SW_RESTORE);
    if (SetForegroundWindow(search.found) == FALSE)
        ReportLine("zorvick: the game already runs; Windows did not bring its window forward\n");
}

} // namespace zorvick
