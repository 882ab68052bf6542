// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/heap_tuning.h"

#include "program_log/program_log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zorvick {

// Fixes GNU libc's mapping threshold at 262144 bytes; setting it explicitly also turns off the
// library's own adjustment. With other C libraries the body is empty.
void KeepLargeBlocksReturnable()
{
#if defined(__GLIBC__)
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes)) != 1)
        ReportLine("zorvick: the C library kept its own large-block threshold; memory may grow after each game\n");
#endif
}

} // namespace zorvick
