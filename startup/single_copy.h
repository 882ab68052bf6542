// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QLockFile>
#include <QString>

namespace zorvick {

// Tells whether another copy of the program is running, through a lock file
// in the user's runtime folder (QStandardPaths::RuntimeLocation). The first
// copy holds the lock until it ends; a lock left by a copy that died (crash,
// kill -9) is taken over. Ask before anything else happens at start:
//
//   SingleCopy singleCopy;
//   if (!singleCopy.IsFirstCopy()) return 0;   // no file, no display change, no window
class SingleCopy {
public:
    explicit SingleCopy(const QString& lockFilePath = DefaultLockFilePath());

    // Takes the lock if it is free (or stale). True when this copy holds it.
    bool IsFirstCopy();

    static QString DefaultLockFilePath();

private:
    QLockFile lock_;
};

} // namespace zorvick
