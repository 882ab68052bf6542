// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/win32/windows_api.h"

#include <functional>
#include <string>

namespace zorvick {

// What the Windows files of the display-mode layer share: the program keeps
// paths as UTF-8 text; Windows wants them as UTF-16.
std::wstring WidePath(const std::string& utf8);
std::string Utf8Path(const std::wstring& wide);

// A Win32 error code (GetLastError) as the nearest errno value, so that the
// callers' messages read the same on every platform.
int ErrnoOfWin32Error(unsigned long error);

// How long a file operation is tried again while another program has the file
// in use: a virus scanner, the search indexer, a backup or OneDrive opening it
// for a moment.
inline constexpr DWORD kFileInUseWaitMs = 1000;

// Runs `attempt` (true on success, GetLastError telling why not) and, while it
// fails with a sharing or lock violation, again every few milliseconds for up
// to kFileInUseWaitMs. Returns the last outcome; GetLastError then still holds
// its reason.
bool RetryWhileInUse(const std::function<bool()>& attempt);

// What OpenWithoutFollowing found at a name.
enum class NameOpening {
    Opened,
    Missing, // nothing at the name (or no such folder)
    // A symbolic link, a junction or another name surrogate, or a cloud file
    // that another file replaced while it was being opened: not opened.
    Refused,
    Failed, // GetLastError tells why
};

// Opens what is at `name` itself (CreateFileW with `access`, `share` and
// `flags` plus FILE_FLAG_OPEN_REPARSE_POINT; retried while in use), never
// what a link at the name leads to. A reparse point whose tag keeps the
// file's own data at the name (a OneDrive cloud file, SavedFileMayBeReparsePoint)
// is opened once more without the flag, through its file system filter, so
// that its content can be read; that handle is kept only when it is still the
// same file. `handle` is the open handle when the result is Opened.
NameOpening OpenWithoutFollowing(const std::wstring& name, DWORD access, DWORD share, DWORD flags, HANDLE& handle);

} // namespace zorvick
