// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Another program that has the saved file open at the wrong moment, as a virus scanner or
// the search indexer has on a classroom PC: for the tests under Wine.
//   file_holder.exe FILE REPORT MILLISECONDS
// Opens FILE for reading without sharing writing or deletion and writes "held" into REPORT.
// It keeps it until the display watchdog (zorvick-watchdog.exe, which must be running) has
// ended, the last thing Exit waits for before it removes the file, and MILLISECONDS more;
// the last line of REPORT then says whether FILE was still at its name when it let go
// ("released, the file still there"). Ends with 1 when FILE cannot be opened, no watchdog
// runs, or it does not end within 30 seconds.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>

namespace {

// The running display watchdog, opened to wait for; null when there is none.
HANDLE OpenWatchdog()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return nullptr;
    HANDLE watchdog = nullptr;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !watchdog; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, L"zorvick-watchdog.exe") == 0)
            watchdog = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return watchdog;
}

bool Report(const wchar_t* report, const char* line)
{
    std::FILE* file = _wfopen(report, L"ab");
    if (!file)
        return false;
    const bool ok = std::fputs(line, file) >= 0 && std::fputs("\n", file) >= 0;
    return std::fclose(file) == 0 && ok;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fputs("usage: file_holder.exe FILE REPORT MILLISECONDS\n", stderr);
        return 2;
    }
    const wchar_t* name = argv[1];
    const wchar_t* report = argv[2];
    const DWORD holdMs = static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10));

    const HANDLE watchdog = OpenWatchdog();
    if (!watchdog) {
        std::fputs("file_holder: no zorvick-watchdog.exe runs\n", stderr);
        return 1;
    }
    const HANDLE file = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "file_holder: cannot open the file (error %lu)\n", GetLastError());
        return 1;
    }
    if (!Report(report, "held"))
        return 1;
    if (WaitForSingleObject(watchdog, 30000) != WAIT_OBJECT_0) {
        std::fputs("file_holder: the watchdog did not end within 30 s\n", stderr);
        return 1;
    }
    Sleep(holdMs);
    const bool there = GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES;
    CloseHandle(file);
    CloseHandle(watchdog);
    return Report(report, there ? "released, the file still there" : "released, the file gone") ? 0 : 1;
}
