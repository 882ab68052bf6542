// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The link opener on Windows: the command line "Explorer <address>" as a new process whose
// window opens minimized and active, as the program always opened its links there. The
// program is the Windows folder's explorer.exe, named by its full path.
#include "welcome/system_link_opener.h"

#include "program_log/program_log.h"

#include <windows.h>

#include <string>

namespace zorvick {
namespace {

// The Windows folder's explorer.exe by its full path ("C:\Windows\explorer.exe"); empty when
// the folder cannot be found. A bare "Explorer" would be looked for in the program's own
// folder and the current one first, both of which a pupil may write to.
std::wstring ExplorerProgram()
{
    std::wstring folder(MAX_PATH, L'\0');
    UINT length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (length >= folder.size()) { // too small: length is the size needed, with its end mark
        folder.resize(length);
        length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    }
    if (length == 0 || length >= folder.size())
        return {};
    folder.resize(length);
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder + L"explorer.exe";
}

} // namespace

void SystemLinkOpener::Open(const QString& address)
{
    const std::wstring program = ExplorerProgram();
    // CreateProcessW may write into the command line, so it gets its own buffer.
    std::wstring commandLine = (QStringLiteral("Explorer ") + address).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = static_cast<DWORD>(sizeof startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process{};
    if (program.empty()
        || !CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &process)) {
        ReportLine("zorvick: could not open %s\n", address.toUtf8().constData());
        return;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace zorvick
