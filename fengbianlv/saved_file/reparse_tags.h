// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>

namespace zorvick {

// What a Windows reparse point at the saved file's name is, told by its tag (the 32-bit
// number of FILE_ATTRIBUTE_TAG_INFO.ReparseTag). Kept free of <windows.h>, so it is
// tested on every platform.
enum class ReparseKind {
    // A placeholder of a cloud file (OneDrive's Files On-Demand, IO_REPARSE_TAG_CLOUD to
    // IO_REPARSE_TAG_CLOUD_F): the file itself, its content kept or fetched by the
    // cloud's file system filter.
    CloudFile,
    // A name that stands for another file or folder: a symbolic link, a junction (mount
    // point) or any other tag with the name-surrogate bit.
    NameSurrogate,
    // Any other tag: the file's own data stays at the name (deduplicated, compressed,
    // kept by a storage manager).
    OtherData,
};

inline constexpr std::uint32_t kReparseTagNameSurrogateBit = 0x20000000U;
inline constexpr std::uint32_t kReparseTagSymlink = 0xA000000CU;
inline constexpr std::uint32_t kReparseTagMountPoint = 0xA0000003U;
// IO_REPARSE_TAG_CLOUD; its sixteen forms differ in the bits of kReparseTagCloudMask.
inline constexpr std::uint32_t kReparseTagCloud = 0x9000001AU;
inline constexpr std::uint32_t kReparseTagCloudMask = 0x0000F000U;

ReparseKind KindOfReparseTag(std::uint32_t tag);

// Whether the saved file may be read and removed through a reparse point with this tag:
// a cloud file or another tag that keeps the data at the name may; a link, a junction or
// another name surrogate, which would lead the program to a file elsewhere, may not.
bool SavedFileMayBeReparsePoint(std::uint32_t tag);

} // namespace zorvick
