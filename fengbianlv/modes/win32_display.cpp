// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/win32_display.h"

#include "fengbianlv/win32/windows_api.h"

#include <cstdint>

namespace zorvick {

// Drives the display through the Win32 display-settings calls, translating between DEVMODEA and
// the portable ModeRecord. One DEVMODEA lives as long as the object: EnumerateMode fills it, and
// ChangeMode overwrites the mode fields in it before asking for the switch, so whatever else the
// last enumeration left there goes along. CurrentMode works on a local one and leaves the shared
// one alone.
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

namespace {

void CopyMode(const DEVMODEA& devMode, ModeRecord& record)
{
    record.dmSize = devMode.dmSize;
    record.dmDriverExtra = devMode.dmDriverExtra;
    record.dmFields = devMode.dmFields;
    record.dmPositionX = devMode.dmPosition.x;
    record.dmPositionY = devMode.dmPosition.y;
    record.dmDisplayOrientation = devMode.dmDisplayOrientation;
    record.dmDisplayFixedOutput = devMode.dmDisplayFixedOutput;
    record.dmBitsPerPel = devMode.dmBitsPerPel;
    record.dmPelsWidth = devMode.dmPelsWidth;
    record.dmPelsHeight = devMode.dmPelsHeight;
    record.dmDisplayFlags = devMode.dmDisplayFlags;
    record.dmDisplayFrequency = devMode.dmDisplayFrequency;
    // Cleared explicitly, since the caller's record may be reused, and IsWholeMode compares this
    // field without looking at any bit.
    record.modeId = 0;
}

} // namespace

bool Win32Display::EnumerateMode(int index, ModeRecord& record)
{
    DEVMODEA& devMode = record_->devMode;
    // A negative index is refused first: cast to DWORD, -1 would be ENUM_CURRENT_SETTINGS and
    // return the current mode instead of a listed one.
    if (index < 0 || EnumDisplaySettingsA(nullptr, static_cast<DWORD>(index), &devMode) == FALSE)
        return false;
    CopyMode(devMode, record);
    return true;
}

bool Win32Display::CurrentMode(ModeRecord& record)
{
    DEVMODEA current{};
    current.dmSize = sizeof(DEVMODEA);
    current.dmDriverExtra = 0;
    if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current) == FALSE)
        return false;
    CopyMode(current, record);
    return true;
}

bool Win32Display::ChangeMode(const ModeRecord& record)
{
    DEVMODEA& devMode = record_->devMode;
    // dmSize and dmDriverExtra are not taken from the caller, as they describe this buffer and not
    // the mode.
    devMode.dmFields = record.dmFields;
    devMode.dmPosition.x = record.dmPositionX;
    devMode.dmPosition.y = record.dmPositionY;
    devMode.dmDisplayOrientation = record.dmDisplayOrientation;
    devMode.dmDisplayFixedOutput = record.dmDisplayFixedOutput;
    devMode.dmBitsPerPel = record.dmBitsPerPel;
    devMode.dmPelsWidth = record.dmPelsWidth;
    devMode.dmPelsHeight = record.dmPelsHeight;
    devMode.dmDisplayFlags = record.dmDisplayFlags;
    devMode.dmDisplayFrequency = record.dmDisplayFrequency;
    // Flags of 0 switch the mode without storing it in the registry; any other result, such as one
    // asking for a restart, counts as refused.
    return ChangeDisplaySettingsA(&devMode, 0) == DISP_CHANGE_SUCCESSFUL;
}

ScreenSize Win32Display::CurrentScreenSize()
{
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

} // namespace zorvick
