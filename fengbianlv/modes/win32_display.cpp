// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "win32_display.h"

#include "windows_api.h"

#include <cstdint>

namespace zorvick {

struct Win32Display::Record {
    DEVMODEA devMode{};
};

Win32Display::Win32Display() : record_(std::make_unique<Record>())
{
    // The size of the record is set once, before the first enumeration; the
    // enumerations keep it.
    record_->devMode.dmSize = sizeof(DEVMODEA);
    record_->devMode.dmDriverExtra = 0;
}

Win32Display::~Win32Display() = default;

bool Win32Display::EnumerateMode(int index, ModeRecord& record)
{
    DEVMODEA& devMode = record_->devMode;
    if (index < 0 || EnumDisplaySettingsA(nullptr, static_cast<DWORD>(index), &devMode) == FALSE)
        return false;
    record.dmSize = devMode.dmSize;
    record.dmDriverExtra = devMode.dmDriverExtra;
    record.dmFields = devMode.dmFields;
    record.dmBitsPerPel = devMode.dmBitsPerPel;
    record.dmPelsWidth = devMode.dmPelsWidth;
    record.dmPelsHeight = devMode.dmPelsHeight;
    record.dmDisplayFlags = devMode.dmDisplayFlags;
    record.dmDisplayFrequency = devMode.dmDisplayFrequency;
    return true;
}

bool Win32Display::ChangeMode(const ModeRecord& record)
{
    DEVMODEA& devMode = record_->devMode;
    devMode.dmFields = record.dmFields;
    devMode.dmPelsWidth = record.dmPelsWidth;
    devMode.dmPelsHeight = record.dmPelsHeight;
    return ChangeDisplaySettingsA(&devMode, 0) == DISP_CHANGE_SUCCESSFUL;
}

ScreenSize Win32Display::CurrentScreenSize()
{
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

} // namespace zorvick
