// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"

#include <memory>

namespace zorvick {

// The display of a Windows desktop through EnumDisplaySettingsA and
// ChangeDisplaySettingsA. It keeps the Windows headers' own DEVMODEA record
// for the whole run: each enumeration fills it and each change is asked for
// with it, after the fields a display mode has (dmFields, the size, bits per
// pixel, flags, frequency, position, orientation, fixed output) have been
// copied into it from the mode record; Windows reads those whose bits are set
// in dmFields. The mode shown now is EnumDisplaySettingsA's
// ENUM_CURRENT_SETTINGS, every one of those fields. The change uses flags 0: a
// dynamic change of the current display, not stored as the user's setting.
// The screen size comes from GetSystemMetrics.
class Win32Display : public DisplayBackend {
public:
    Win32Display();
    ~Win32Display() override;
    Win32Display(const Win32Display&) = delete;
    Win32Display& operator=(const Win32Display&) = delete;

    bool EnumerateMode(int index, ModeRecord& record) override;
    bool CurrentMode(ModeRecord& record) override;
    bool ChangeMode(const ModeRecord& record) override;
    ScreenSize CurrentScreenSize() override;

private:
    struct Record; // wraps DEVMODEA, so that this header needs no Windows header
    std::unique_ptr<Record> record_;
};

} // namespace zorvick
