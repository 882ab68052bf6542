// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Opening and closing the saved display-mode file on Windows; the reading of
// its fields is in saved_mode_reader.cpp.
#include "saved_mode_reader.h"

#include "win32_files.h"

#include "windows_api.h"

namespace zorvick {
namespace {

HANDLE AsHandle(std::intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

// Whatever is at `name` is not a plain file (a folder, a junction).
bool IsFolderOrReparsePoint(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES
           && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0;
}

} // namespace

SavedModeReader::OpenResult SavedModeReader::Open(const std::string& path)
{
    Close();
    // FILE_FLAG_OPEN_REPARSE_POINT opens a symbolic link or junction itself,
    // not what it points to; its attributes then tell, and it is not read.
    const std::wstring name = WidePath(path);
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return OpenResult::Missing;
        return IsFolderOrReparsePoint(name) ? OpenResult::NotRegular : OpenResult::Unreadable;
    }
    // A device or a pipe (CON, NUL, \\.\pipe\...) is no file on disk.
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
               != 0) {
        CloseHandle(file);
        return OpenResult::NotRegular;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);

    content_.assign(kMaxBytes, '\0');
    std::size_t got = 0;
    while (got < kMaxBytes) {
        DWORD n = 0;
        if (!ReadFile(file, content_.data() + got, static_cast<DWORD>(kMaxBytes - got), &n, nullptr)) {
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
