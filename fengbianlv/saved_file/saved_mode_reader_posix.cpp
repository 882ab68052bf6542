// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Opening and closing the saved display-mode file on Linux and other POSIX
// systems; the reading of its fields is in saved_mode_reader.cpp.
#include "fengbianlv/saved_file/saved_mode_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvick {

SavedModeReader::OpenResult SavedModeReader::Open(const std::string& path)
{
    Close();
    // Non-blocking, so that opening a FIFO does not wait for a writer; a
    // symbolic link at the name is not followed: only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ELOOP)
        return OpenResult::NotRegular;
    if (fd < 0)
        return errno == ENOENT ? OpenResult::Missing : OpenResult::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return OpenResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return OpenResult::NotRegular;
    }
    handle_ = fd;

    content_.assign(kMaxBytes, '\0');
    std::size_t got = 0;
    while (got < kMaxBytes) {
        const ssize_t n = ::read(fd, content_.data() + got, kMaxBytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Close();
            return OpenResult::Unreadable;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    content_.resize(got);
    return OpenResult::Opened;
}

void SavedModeReader::Close()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    handle_ = kNoHandle;
    content_.clear();
    pos_ = 0;
}

} // namespace zorvick
