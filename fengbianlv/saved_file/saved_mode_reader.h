// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/screen_size.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zorvick {

// Reads the saved display-mode file field by field. Fields are separated by a
// comma or a line end (CR LF, LF or CR); spaces and tabs in front of a field
// are skipped; a field in double quotes is taken without its quotes, and what
// follows the closing quote up to the next separator is dropped. Only a
// regular file is read, and only its first kMaxBytes bytes, so that a FIFO, a
// device or a huge file at the name cannot stall or flood the program. The
// file stays open from Open to Close (or the destructor). Opening and closing
// are the platform's (saved_mode_reader_posix.cpp, saved_mode_reader_win32.cpp):
// on Windows a symbolic link, a junction or another name surrogate at the name
// is not followed either (a OneDrive cloud file is read), a device or pipe is not
// read, and a file another program has in use is waited for up to a second.
class SavedModeReader {
public:
    enum class OpenResult { Opened, Missing, NotRegular, Unreadable };
    static constexpr std::size_t kMaxBytes = 4096;

    SavedModeReader() = default;
    ~SavedModeReader();
    SavedModeReader(const SavedModeReader&) = delete;
    SavedModeReader& operator=(const SavedModeReader&) = delete;

    OpenResult Open(const std::string& path);
    // The next field; empty text once the content is used up.
    std::string ReadField();
    void Close();

private:
    // The open file: a descriptor, or a Windows HANDLE's value.
    static constexpr std::intptr_t kNoHandle = -1;
    std::intptr_t handle_ = kNoHandle;
    std::string content_;
    std::size_t pos_ = 0;
};

// The display mode that an opened saved file holds, read as Exit reads it:
// the numeric values of the next two fields (width, height), taken as
// single-precision numbers and rounded to whole pixels. Nothing when that is
// not a usable size (both above 0 and within the signed 32-bit range).
std::optional<ScreenSize> ReadSavedMode(SavedModeReader& file);

} // namespace zorvick
