// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/win32/win32_files.h"

#include "fengbianlv/saved_file/reparse_tags.h"

#include <cerrno>

namespace zorvick {
namespace {

bool IsInUse(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

HANDLE OpenRetrying(const std::wstring& name, DWORD access, DWORD share, DWORD flags)
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    RetryWhileInUse([&] {
        handle = CreateFileW(name.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
        return handle != INVALID_HANDLE_VALUE;
    });
    return handle;
}

// Why an open failed: nothing there, or another reason in GetLastError.
NameOpening OpeningFailure()
{
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? NameOpening::Missing : NameOpening::Failed;
}

} // namespace

std::wstring WidePath(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8Path(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

int ErrnoOfWin32Error(unsigned long error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

bool RetryWhileInUse(const std::function<bool()>& attempt)
{
    constexpr DWORD pauseMs = 20;
    const ULONGLONG started = GetTickCount64();
    for (;;) {
        if (attempt())
            return true;
        const DWORD error = GetLastError();
        if (!IsInUse(error) || GetTickCount64() - started >= kFileInUseWaitMs)
            return false;
        Sleep(pauseMs);
    }
}

NameOpening OpenWithoutFollowing(const std::wstring& name, DWORD access, DWORD share, DWORD flags, HANDLE& handle)
{
    handle = INVALID_HANDLE_VALUE;
    const HANDLE itself = OpenRetrying(name, access, share, flags | FILE_FLAG_OPEN_REPARSE_POINT);
    if (itself == INVALID_HANDLE_VALUE)
        return OpeningFailure();
    FILE_ATTRIBUTE_TAG_INFO tag{};
    const bool tagKnown = GetFileInformationByHandleEx(itself, FileAttributeTagInfo, &tag, sizeof tag) != FALSE;
    if (!tagKnown) {
        // No tag to be had (a device, a pipe): the attributes alone tell whether
        // it is a reparse point, and one of an unknown kind is refused.
        BY_HANDLE_FILE_INFORMATION info{};
        tag.FileAttributes = GetFileInformationByHandle(itself, &info) ? info.dwFileAttributes : 0;
    }
    if ((tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        handle = itself;
        return NameOpening::Opened;
    }
    if (!tagKnown || !SavedFileMayBeReparsePoint(tag.ReparseTag)) {
        CloseHandle(itself);
        return NameOpening::Refused;
    }
    // A cloud file (or another reparse point that keeps the data at the name):
    // its filter hands out the content only to a handle opened through it. The first handle goes first, as its sharing
    // may exclude the second one (deletion); the second is kept only when it is the same file, not one that took the
    // name in between or a link's target.
    BY_HANDLE_FILE_INFORMATION before{};
    const bool known = GetFileInformationByHandle(itself, &before) != FALSE;
    CloseHandle(itself);
    if (!known)
        return NameOpening::Failed;
    const HANDLE through = OpenRetrying(name, access, share, flags);
    if (through == INVALID_HANDLE_VALUE)
        return OpeningFailure();
    BY_HANDLE_FILE_INFORMATION after{};
    if (!GetFileInformationByHandle(through, &after) || after.dwVolumeSerialNumber != before.dwVolumeSerialNumber
        || after.nFileIndexHigh != before.nFileIndexHigh || after.nFileIndexLow != before.nFileIndexLow) {
        CloseHandle(through);
        return NameOpening::Refused;
    }
    handle = through;
    return NameOpening::Opened;
}

} // namespace zorvick
