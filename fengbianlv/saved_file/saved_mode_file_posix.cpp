// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/saved_file/saved_mode_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvick {
namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A name for a new file next to `path`, as mkstemp wants it: the folder of
// `path`, a dot, its file name and six X.
std::string TemporaryNameBeside(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "/." + name + ".XXXXXX";
}

// Reads up to `limit` bytes of `fd` into `bytes`; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes)
{
    bytes.assign(limit, '\0');
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

} // namespace

bool WriteSavedModeFile(std::string_view widthText, std::string_view heightText, const std::string& path)
{
    const std::string content = SavedModeFileContent(widthText, heightText);

    std::string temporary = TemporaryNameBeside(path);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, content);
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        errno = error; // what went wrong, for the caller's message
    }
    return ok;
}

bool DeleteSavedModeFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

SavedFileRemoval RemoveSavedModeFileIfUnchanged(const std::string& path, std::string_view content)
{
    // O_NOFOLLOW: the file this run wrote is a regular file, never a link.
    // O_NONBLOCK: a FIFO put at the name does not hold us up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? SavedFileRemoval::Missing : SavedFileRemoval::Different;
    struct stat opened {};
    std::string bytes;
    // One byte more than ours: a longer file is not ours either.
    const bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ReadUpTo(fd, content.size() + 1, bytes)
                      && bytes == content;
    ::close(fd);
    if (!same)
        return SavedFileRemoval::Different;
    // Still the same file at the name (not replaced while we read)?
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return SavedFileRemoval::Different;
    return ::unlink(path.c_str()) == 0 ? SavedFileRemoval::Removed : SavedFileRemoval::Failed;
}

} // namespace zorvick
