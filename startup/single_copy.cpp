// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "single_copy.h"

#include "program_log.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace zorvick {

namespace {

// How long a lock file may be seen without its owner's details: a copy that
// is starting creates the file first and writes them a moment later.
constexpr unsigned long kLockWriteGraceMs = 150;

} // namespace

SingleCopy::SingleCopy(const QString& lockFilePath) : lock_(lockFilePath), path_(lockFilePath)
{
    // Stale only when its owner is dead, never by age: a run may last all day.
    lock_.setStaleLockTime(0);
}

bool SingleCopy::IsFirstCopy()
{
    if (lock_.isLocked() || runsWithoutLock_)
        return true;
    if (lock_.tryLock(0))
        return true;
    if (lock_.error() == QLockFile::LockFailedError) {
        // A lock file is there. A copy that runs has written its details into
        // it (a dead copy's lock was taken over by tryLock already).
        qint64 pid = 0;
        QString host;
        QString program;
        if (lock_.getLockInfo(&pid, &host, &program))
            return false;
        QThread::msleep(kLockWriteGraceMs);
        if (lock_.tryLock(0))
            return true;
        if (lock_.error() == QLockFile::LockFailedError && lock_.getLockInfo(&pid, &host, &program))
            return false;
        // No copy's lock: something else is at its name. Put it aside if it
        // is only a file; this copy then holds the lock as usual.
        if (lock_.error() == QLockFile::LockFailedError && lock_.removeStaleLockFile() && lock_.tryLock(0))
            return true;
    }
    const char* why = lock_.error() == QLockFile::PermissionError   ? "no permission to create it"
                      : lock_.error() == QLockFile::LockFailedError ? "something that is no lock is at its name"
                                                                    : "it cannot be created";
    ReportLine("zorvick: cannot use the single-copy lock %s (%s); running as the only copy\n",
               QDir::toNativeSeparators(path_).toUtf8().constData(), why);
    runsWithoutLock_ = true;
    return true;
}

QString SingleCopy::DefaultLockFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("zorvick.lock"));
}

} // namespace zorvick
