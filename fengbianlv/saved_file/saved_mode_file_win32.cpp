// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The saved display-mode file on Windows. As on Linux the content goes into a
// new file beside the name, which then takes the name's place in one step
// (MoveFileExW with MOVEFILE_REPLACE_EXISTING): the directory entry is
// replaced, so a symbolic link at the name is replaced by the file and what
// it pointed to stays untouched; a directory or junction at the name cannot
// be replaced and the write fails. MOVEFILE_WRITE_THROUGH returns only once
// the move is on disk, so a power cut leaves the old or the new file.
// Another program that has the file open for a moment (a virus scanner, the
// search indexer, OneDrive) is waited for, up to a second, at the move, the
// deletion and the removal (RetryWhileInUse).
#include "fengbianlv/saved_file/saved_mode_file.h"

#include "fengbianlv/win32/win32_files.h"

#include "fengbianlv/win32/windows_api.h"

#include <cerrno>

namespace zorvick {
namespace {

// The folder part of `path` with its separator ("C:\\games\\"), empty for a
// bare file name.
std::wstring FolderPrefixOf(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::wstring FileNameOf(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

// Creates a new file next to `path` that did not exist before (CREATE_NEW
// neither opens nor follows anything already at a name); its name goes to
// `temporary`.
HANDLE CreateTemporaryBeside(const std::wstring& path, std::wstring& temporary)
{
    const std::wstring stem = FolderPrefixOf(path) + L"." + FileNameOf(path) + L".";
    const unsigned long long seed = GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 20);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_wstring((seed + attempt) % 1000000);
        // Not FILE_ATTRIBUTE_TEMPORARY: the file keeps its attributes when it takes
        // the name, and the saved file is no temporary one to be kept off the disk.
        const HANDLE file =
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// A file (not a folder) without the read-only attribute is at `name`.
bool IsWritableFile(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES
           && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
}

bool WriteAll(HANDLE file, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

bool WriteSavedModeFile(std::string_view widthText, std::string_view heightText, const std::string& path)
{
    const std::string content = SavedModeFileContent(widthText, heightText);

    const std::wstring name = WidePath(path);
    std::wstring temporary;
    const HANDLE file = CreateTemporaryBeside(name, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        errno = ErrnoOfWin32Error(GetLastError());
        return false;
    }
    bool ok = WriteAll(file, content) && FlushFileBuffers(file);
    DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    if (!CloseHandle(file) && ok) {
        ok = false;
        error = GetLastError();
    }
    if (ok && !RetryWhileInUse([&] {
            if (MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return true;
            // A file at the name that another program has open is refused as access
            // denied; at a plain file that may be written, it cannot be anything else.
            if (GetLastError() == ERROR_ACCESS_DENIED && IsWritableFile(name))
                SetLastError(ERROR_SHARING_VIOLATION);
            return false;
        })) {
        ok = false;
        error = GetLastError();
    }
    if (!ok) {
        DeleteFileW(temporary.c_str());
        errno = ErrnoOfWin32Error(error); // what went wrong, for the caller's message
    }
    return ok;
}

bool DeleteSavedModeFile(const std::string& path)
{
    // DeleteFileW removes a symbolic link itself, never its target, and
    // refuses a directory.
    const std::wstring name = WidePath(path);
    return RetryWhileInUse([&] { return DeleteFileW(name.c_str()) != FALSE; });
}

SavedFileRemoval RemoveSavedModeFileIfUnchanged(const std::string& path, std::string_view content)
{
    // Opened with the right to delete and shared for reading only, so that
    // nobody writes, renames or deletes it between the comparison and the
    // removal; a symbolic link or junction at the name is refused, not
    // followed, and a OneDrive cloud file is read through its filter.
    HANDLE file = INVALID_HANDLE_VALUE;
    switch (OpenWithoutFollowing(WidePath(path), GENERIC_READ | DELETE, FILE_SHARE_READ, FILE_FLAG_BACKUP_SEMANTICS,
                                 file)) {
    case NameOpening::Opened:
        break;
    case NameOpening::Missing:
        return SavedFileRemoval::Missing;
    case NameOpening::Refused:
        return SavedFileRemoval::Different;
    case NameOpening::Failed:
        errno = ErrnoOfWin32Error(GetLastError());
        return SavedFileRemoval::Failed;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    bool same = GetFileInformationByHandle(file, &information) != FALSE
                && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && information.nFileSizeHigh == 0
                && information.nFileSizeLow == content.size();
    if (same) {
        std::string bytes(content.size() + 1, '\0');
        DWORD got = 0;
        same = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) != FALSE
               && got == content.size() && std::string_view(bytes.data(), got) == content;
    }
    SavedFileRemoval result = SavedFileRemoval::Different;
    if (same) {
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        if (SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition)) {
            result = SavedFileRemoval::Removed;
        } else {
            result = SavedFileRemoval::Failed;
            errno = ErrnoOfWin32Error(GetLastError());
        }
    }
    CloseHandle(file); // the file goes with its last handle
    return result;
}

} // namespace zorvick
