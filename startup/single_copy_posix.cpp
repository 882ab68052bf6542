// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/single_copy.h"

#include "program_log/program_log.h"

#include <QDir>
#include <QLockFile>
#include <QThread>

namespace zorvick {

namespace {

// How long a lock file may be seen without its owner's details: a copy that
// is starting creates the file first and writes them a moment later.
constexpr unsigned long kLockWriteGraceMs = 150;

} // namespace

struct SingleCopy::Lock {
    explicit Lock(const QString& path) : file(path) {}
    QLockFile file;
};

SingleCopy::SingleCopy(const QString& lockFilePath) : lock_(std::make_unique<Lock>(lockFilePath)), path_(lockFilePath)
{
    // Stale only when its owner is dead, never by age: a run may last all day.
    lock_->file.setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

bool SingleCopy::IsFirstCopy()
{
    QLockFile& lock = lock_->file;
    if (lock.isLocked() || runsWithoutLock_)
        return true;
    if (lock.tryLock(0))
        return true;
    if (lock.error() == QLockFile::LockFailedError) {
        // A lock file is there. A copy that runs has written its details into
        // it (a dead copy's lock was taken over by tryLock already).
        QString host;
        QString program;
        if (lock.getLockInfo(&runningCopyId_, &host, &program))
            return false;
        QThread::msleep(kLockWriteGraceMs);
        if (lock.tryLock(0))
            return true;
        if (lock.error() == QLockFile::LockFailedError && lock.getLockInfo(&runningCopyId_, &host, &program))
            return false;
        runningCopyId_ = 0;
        // No copy's lock: something else is at its name. Put it aside if it
        // is only a file; this copy then holds the lock as usual.
        if (lock.error() == QLockFile::LockFailedError && lock.removeStaleLockFile() && lock.tryLock(0))
            return true;
    }
    const char* why = lock.error() == QLockFile::PermissionError   ? "no permission to create it"
                      : lock.error() == QLockFile::LockFailedError ? "something that is no lock is at its name"
                                                                   : "it cannot be created";
    ReportLine("zorvick: cannot use the single-copy lock %s (%s); running as the only copy\n",
               QDir::toNativeSeparators(path_).toUtf8().constData(), why);
    runsWithoutLock_ = true;
    return true;
}

} // namespace zorvick
