// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The link opener on Windows: the command line "Explorer <address>" as a new process whose
// window opens minimized and active, as the program always opened its links there.
#include "system_link_opener.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace zorvick {

void SystemLinkOpener::Open(const QString& address)
{
    // CreateProcessW may write into the command line, so it gets its own buffer.
    std::wstring commandLine = (QStringLiteral("Explorer ") + address).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = static_cast<DWORD>(sizeof startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "zorvick: could not open %s\n", address.toLocal8Bit().constData());
        return;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace zorvick
