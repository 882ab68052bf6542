// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/single_copy.h"

#include <QDir>
#include <QStandardPaths>

namespace zorvick {

QString SingleCopy::DefaultLockFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty folder would make the path relative to the working folder, so copies started from
    // different folders could miss each other's lock.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("zorvick.lock"));
}

} // namespace zorvick
