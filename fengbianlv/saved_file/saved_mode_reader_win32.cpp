// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Opening and closing the saved display-mode file on Windows; the reading of
// its fields is in saved_mode_reader.cpp.
#include "fengbianlv/saved_file/saved_mode_reader.h"

#include "fengbianlv/win32/win32_files.h"

#include "fengbianlv/win32/windows_api.h"

namespace zorvick {
namespace {

HANDLE AsHandle(std::intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

// Whatever is at `name` is a folder: opening it as a file was refused.
bool IsFolder(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

SavedModeReader::OpenResult SavedModeReader::Open(const std::string& path)
{
    Close();
    // A symbolic link or junction at the name is opened itself, not followed,
    // and not read; a OneDrive cloud file is read through its filter. Shared
    // for everything, so that the program never stands in another's way.
    const std::wstring name = WidePath(path);
    HANDLE file = INVALID_HANDLE_VALUE;
    switch (OpenWithoutFollowing(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 FILE_ATTRIBUTE_NORMAL, file)) {
    case NameOpening::Opened:
        break;
    case NameOpening::Missing:
        return OpenResult::Missing;
    case NameOpening::Refused:
        return OpenResult::NotRegular;
    case NameOpening::Failed:
        return IsFolder(name) ? OpenResult::NotRegular : OpenResult::Unreadable;
    }
    // A device or a pipe (CON, NUL, \\.\pipe\...) is no file on disk.
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        CloseHandle(file);
        return OpenResult::NotRegular;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);

    content_.assign(kMaxBytes, '\0');
    std::size_t got = 0;
    while (got < kMaxBytes) {
        DWORD n = 0;
        // A range another program has locked reads again once it lets go.
        if (!RetryWhileInUse([&] {
                return ReadFile(file, content_.data() + got, static_cast<DWORD>(kMaxBytes - got), &n, nullptr) != FALSE;
            })) {
            Close();
            return OpenResult::Unreadable;
        }
        if (n == 0)
            break;
        got += n;
    }
    content_.resize(got);
    return OpenResult::Opened;
}

void SavedModeReader::Close()
{
    if (handle_ != kNoHandle)
        CloseHandle(AsHandle(handle_));
    handle_ = kNoHandle;
    content_.clear();
    pos_ = 0;
}

} // namespace zorvick
