// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/display_backend_factory.h"

#include "fengbianlv/modes/win32_display.h"

namespace zorvick {

std::unique_ptr<DisplayBackend> CreateDisplayBackend(ScreenSize /*knownSize*/)
{
    return std::make_unique<Win32Display>();
}

} // namespace zorvick
