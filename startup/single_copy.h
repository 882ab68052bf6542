// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QLockFile>
#include <QString>

namespace zorvick {

// Tells whether another copy of the program is running, through a lock file
// in the user's runtime folder (QStandardPaths::RuntimeLocation). The first
// copy holds the lock until it ends; a lock left by a copy that died (crash,
// kill -9) is taken over, and so is a file at the lock's name that holds no
// copy's details. When no lock can be had although no copy holds one (the
// folder is missing or read-only, a directory is at the name), one line on
// stderr says so and this copy runs as the only one: an unusable lock folder
// never stops the game. Ask before anything else happens at start:
//
//   SingleCopy singleCopy;
//   if (!singleCopy.IsFirstCopy()) return 0;   // no file, no display change, no window
class SingleCopy {
public:
    explicit SingleCopy(const QString& lockFilePath = DefaultLockFilePath());

    // Takes the lock if it is free (or stale). False only when another copy
    // that runs holds it.
    bool IsFirstCopy();

    static QString DefaultLockFilePath();

private:
    QLockFile lock_;
    QString path_;
    bool runsWithoutLock_ = false;
};

} // namespace zorvick
