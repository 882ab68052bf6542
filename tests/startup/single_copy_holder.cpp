// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Test helper: takes the single-copy lock at the path given, says "locked" or
// "refused" on stdout, then (if locked) waits to be killed.
#include "startup/single_copy.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    zorvick::SingleCopy singleCopy(QString::fromLocal8Bit(argv[1]));
    const bool first = singleCopy.IsFirstCopy();
    std::printf("%s\n", first ? "locked" : "refused");
    std::fflush(stdout);
    if (!first)
        return 1;
    for (;;)
        ::pause();
}
