// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "saved_mode_reader.h"

#include "numeric_text.h"
#include "whole_pixels.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvick {
namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A double as a single-precision number; beyond float's range it becomes an
// infinity (which no display accepts) instead of an undefined conversion.
float ToSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

SavedModeReader::~SavedModeReader()
{
    Close();
}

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
    fd_ = fd;

    content_.assign(kMaxBytes, '\0');
    std::size_t got = 0;
    while (got < kMaxBytes) {
        const ssize_t n = ::read(fd_, content_.data() + got, kMaxBytes - got);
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

std::string SavedModeReader::ReadField()
{
    while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t'))
        ++pos_;
    std::string field;
    const bool quoted = pos_ < content_.size() && content_[pos_] == '"';
    if (quoted) {
        const std::size_t close = content_.find('"', pos_ + 1);
        const std::size_t end = close == std::string::npos ? content_.size() : close;
        field = content_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end;
    }
    // Up to the separator; after a quoted field this is dropped.
    const std::size_t start = pos_;
    while (pos_ < content_.size() && content_[pos_] != ',' && !IsLineEnd(content_[pos_]))
        ++pos_;
    if (!quoted)
        field = content_.substr(start, pos_ - start);
    // Consume the separator: a comma, or one line end (CR LF counts as one).
    if (pos_ < content_.size()) {
        const char separator = content_[pos_++];
        if (separator == '\r' && pos_ < content_.size() && content_[pos_] == '\n')
            ++pos_;
    }
    return field;
}

void SavedModeReader::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    content_.clear();
    pos_ = 0;
}

std::optional<ScreenSize> ReadSavedMode(SavedModeReader& file)
{
    const std::string SavedWidthText = file.ReadField();
    const std::string SavedHeightText = file.ReadField();
    const auto width = WholePixels(ToSingle(NumericValueOfText(SavedWidthText)));
    const auto height = WholePixels(ToSingle(NumericValueOfText(SavedHeightText)));
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return ScreenSize{*width, *height};
}

} // namespace zorvick
