// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QString>

#include <memory>

namespace zorvick {

// Tells whether another copy of the program is running. The first copy holds
// the lock until it ends, and a lock dies with its copy (crash, kill -9).
//  - POSIX: a lock file in the user's runtime folder
//    (QStandardPaths::RuntimeLocation). A lock left by a copy that died is taken
//    over, and so is a file at the lock's name that holds no copy's details.
//    When no lock can be had although no copy holds one (the folder is missing
//    or read-only, a directory is at the name), one line on stderr says so and
//    this copy runs as the only one: an unusable lock folder never stops the
//    game.
//  - Windows: a named mutex in the session's own namespace ("Local\"), which
//    the system removes with the last process that holds it; the path names it.
// Ask before anything else happens at start:
//
//   SingleCopy singleCopy;
//   if (!singleCopy.IsFirstCopy()) return 0;   // no file, no display change, no window
class SingleCopy {
public:
    explicit SingleCopy(const QString& lockFilePath = DefaultLockFilePath());
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;
    SingleCopy(SingleCopy&&) = delete;
    SingleCopy& operator=(SingleCopy&&) = delete;

    // Takes the lock if it is free (or stale). False only when another copy
    // that runs holds it.
    bool IsFirstCopy();

    // The process id of the copy that holds the lock, after IsFirstCopy() said
    // false; 0 where the lock does not tell (Windows).
    qint64 RunningCopyId() const { return runningCopyId_; }

    static QString DefaultLockFilePath();

private:
    struct Lock;
    std::unique_ptr<Lock> lock_;
    QString path_;
    bool runsWithoutLock_ = false;
    qint64 runningCopyId_ = 0;
};

} // namespace zorvick
