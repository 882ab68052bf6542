// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "single_copy.h"

#include <QDir>
#include <QStandardPaths>

namespace zorvick {

SingleCopy::SingleCopy(const QString& lockFilePath) : lock_(lockFilePath)
{
    // Stale only when its owner is dead, never by age: a run may last all day.
    lock_.setStaleLockTime(0);
}

bool SingleCopy::IsFirstCopy()
{
    if (lock_.isLocked())
        return true;
    return lock_.tryLock(0);
}

QString SingleCopy::DefaultLockFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("zorvick.lock"));
}

} // namespace zorvick
