// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// A stand-in Windows program for the tests: when started, it writes its own command line
// (UTF-8) into "<its own path>.ran" and ends. Copied in place of a program the game starts,
// it shows which copy ran and how. A GUI program, so starting it opens no console.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    std::wstring own(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, own.data(), static_cast<DWORD>(own.size()));
    if (length == 0 || length >= own.size())
        return 1;
    own.resize(length);

    const wchar_t* commandLine = GetCommandLineW();
    const int wideLength = static_cast<int>(std::wstring(commandLine).size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, commandLine, wideLength, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, commandLine, wideLength, text.data(), size, nullptr, nullptr);

    const HANDLE marker =
        CreateFileW((own + L".ran").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const bool ok = WriteFile(marker, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE
                    && written == text.size();
    CloseHandle(marker);
    return ok ? 0 : 1;
}
