// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <string>

namespace zorvick {

// What the Windows files of the display-mode layer share: the program keeps
// paths as UTF-8 text; Windows wants them as UTF-16.
std::wstring WidePath(const std::string& utf8);
std::string Utf8Path(const std::wstring& wide);

// A Win32 error code (GetLastError) as the nearest errno value, so that the
// callers' messages read the same on every platform.
int ErrnoOfWin32Error(unsigned long error);

} // namespace zorvick
