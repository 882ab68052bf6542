// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/saved_file/reparse_tags.h"

namespace zorvick {

ReparseKind KindOfReparseTag(std::uint32_t tag)
{
    // The name-surrogate bit decides first: a cloud tag never carries it, and no tag that
    // carries it may be taken for the file.
    if ((tag & kReparseTagNameSurrogateBit) != 0)
        return ReparseKind::NameSurrogate;
    // The cloud tag with its form bits masked out; a Microsoft tag (IsReparseTagMicrosoft)
    // as the cloud tag is one.
    if ((tag & ~kReparseTagCloudMask) == kReparseTagCloud)
        return ReparseKind::CloudFile;
    return ReparseKind::OtherData;
}

bool SavedFileMayBeReparsePoint(std::uint32_t tag)
{
    return KindOfReparseTag(tag) != ReparseKind::NameSurrogate;
}

} // namespace zorvick
