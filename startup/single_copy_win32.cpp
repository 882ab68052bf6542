// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/single_copy.h"

#include "program_log/program_log.h"

#include <QFileInfo>

#include <windows.h>

namespace zorvick {

// A mutex, not a file: the system removes it with the process that holds it, so a copy
// that was killed leaves nothing behind that a later copy could take for a live one (a
// file names a process id, which Windows hands out again).
struct SingleCopy::Lock {
    HANDLE mutex = nullptr;
    ~Lock()
    {
        if (mutex != nullptr)
            CloseHandle(mutex);
    }
};

SingleCopy::SingleCopy(const QString& lockFilePath) : lock_(std::make_unique<Lock>()), path_(lockFilePath) {}

SingleCopy::~SingleCopy() = default;

bool SingleCopy::IsFirstCopy()
{
    if (lock_->mutex != nullptr || runsWithoutLock_)
        return true;
    // One name per session ("Local\"): another user's game on the same PC does not count.
    const QString name = QStringLiteral("Local\\") + QFileInfo(path_).fileName();
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    const DWORD error = GetLastError();
    if (mutex != nullptr && error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    if (mutex != nullptr) {
        lock_->mutex = mutex;
        return true;
    }
    ReportLine("zorvick: cannot use the single-copy lock %s (Windows error %lu); running as the only copy\n",
               name.toUtf8().constData(), static_cast<unsigned long>(error));
    runsWithoutLock_ = true;
    return true;
}

} // namespace zorvick
