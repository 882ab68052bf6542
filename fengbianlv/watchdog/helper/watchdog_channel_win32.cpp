// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/watchdog/helper/watchdog_channel.h"

#include "fengbianlv/win32/win32_files.h"
#include "program_log/program_log.h"

#include "fengbianlv/win32/windows_api.h"

#include <shellapi.h>

namespace zorvick::watchdog_channel {
namespace {

HANDLE AsHandle(int connection)
{
    return LongToHandle(connection);
}

} // namespace

void DetachFromProgram()
{
    // The program starts the watchdog without a console (DETACHED_PROCESS),
    // in a process group of its own; this also covers a watchdog started by
    // hand from a console.
    SetConsoleCtrlHandler(nullptr, TRUE);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

std::vector<std::string> Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (wide == nullptr) {
        ReportLine("zorvick-watchdog: cannot read the command line; taking its words as the C run-time read them\n");
        for (int i = 1; i < argc; ++i)
            arguments.emplace_back(argv[i]);
        return arguments;
    }
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8Path(wide[i]));
    LocalFree(static_cast<HLOCAL>(wide));
    return arguments;
}

int OnStandardInput()
{
    return static_cast<int>(HandleToLong(GetStdHandle(STD_INPUT_HANDLE)));
}

bool Send(int connection, char byte)
{
    DWORD written = 0;
    return WriteFile(AsHandle(connection), &byte, 1, &written, nullptr) && written == 1;
}

int Receive(int connection, char* buffer, int size)
{
    // The program's end of the pipe closes when the program ends, however it
    // ends (TerminateProcess included): the read then fails with
    // ERROR_BROKEN_PIPE.
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(AsHandle(connection), buffer, static_cast<DWORD>(size), &got, nullptr))
            return 0;
        if (got > 0)
            return static_cast<int>(got);
        // A zero-byte message is no end on a pipe; read again.
    }
}

} // namespace zorvick::watchdog_channel
