// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QString>

#include <array>
#include <cstdio>
#include <unistd.h>

// What the code under test writes on standard error while it exists.
class StderrCapture {
public:
    StderrCapture() : saved_(::dup(STDERR_FILENO)), file_(std::tmpfile())
    {
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() { Text(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture and gives what was written.
    QString Text()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
            std::rewind(file_);
            std::array<char, 4096> buffer{};
            const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file_);
            text_ = QString::fromUtf8(buffer.data(), static_cast<qsizetype>(n));
            std::fclose(file_);
        }
        return text_;
    }

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
    QString text_;
};
