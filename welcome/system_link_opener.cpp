// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "system_link_opener.h"

#include <QtGlobal>

#include <cstdio>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <QProcess>
#include <QStringList>
#endif

namespace zorvick {

namespace {

QString DefaultProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Explorer");
#else
    return QStringLiteral("xdg-open");
#endif
}

// The temporary QByteArray lives until the end of the full expression, so the pointer from
// constData() stays valid while fprintf runs.
void ReportNotOpened(const QString& address)
{
    std::fprintf(stderr, "zorvick: could not open %s\n", address.toLocal8Bit().constData());
}

} // namespace

SystemLinkOpener::SystemLinkOpener() : program_(DefaultProgram()) {}

// Replaces the platform's default program; Open still passes the address as that program's
// argument.
SystemLinkOpener::SystemLinkOpener(QString program) : program_(std::move(program)) {}

#ifdef Q_OS_WIN

void SystemLinkOpener::Open(const QString& address)
{
    // CreateProcessW may write into the command line, so it gets its own buffer.
    std::wstring commandLine = (program_ + QLatin1Char(' ') + address).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = static_cast<DWORD>(sizeof startup);
    // Without this flag Windows ignores wShowWindow, and the minimized start below would have no
    // effect.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ReportNotOpened(address);
        return;
    }
    // The caller owns both handles. Closing them does not end the started process; keeping them
    // would leak two per opened link.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

#else

void SystemLinkOpener::Open(const QString& address)
{
    // The address is a single list element, so it arrives as one argument without shell parsing.
    // False means the program did not start; its later failures go unnoticed here.
    if (!QProcess::startDetached(program_, QStringList{address}))
        ReportNotOpened(address);
}

#endif

} // namespace zorvick
