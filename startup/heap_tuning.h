// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstddef>

namespace zorvick {

// Blocks from this size up are taken from the system on their own and given back when freed.
constexpr std::size_t kOwnMappingBytes = std::size_t{256} * 1024;

// Makes the memory of large blocks go back to the system when they are freed.
//
// A screen's window buffer is a few MiB (1366 x 768 x 4 bytes). With GNU libc's default the
// first such block freed raises the size from which blocks get their own mapping to its own
// size, so the next window buffer comes from the heap and stays resident after the window
// is gone: 4 MiB more for good from the second game on. A fixed threshold keeps it at the
// first game's figure. Does nothing where the C library has no such setting (or a sanitizer
// owns the allocator).
void KeepLargeBlocksReturnable();

} // namespace zorvick
