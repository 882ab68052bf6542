// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/display_backend_factory.h"

#include "fengbianlv/modes/null_display.h"
#include "fengbianlv/modes/xrandr_display.h"
#include "program_log/program_log.h"

#include <cstdlib>

namespace zorvick {

// Picks the display back-end from the environment: a non-empty DISPLAY is tried first, even beside
// WAYLAND_DISPLAY, and every path that yields no RandR display ends in a NullDisplay holding
// knownSize.
std::unique_ptr<DisplayBackend> CreateDisplayBackend(ScreenSize knownSize)
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as unset.
    const bool hasX = x && *x;
    if (!hasX && wayland && *wayland)
        return std::make_unique<NullDisplay>(knownSize);
    if (hasX) {
        if (auto randr = XRandrDisplay::Open())
            return randr;
    }
    ReportLine("zorvick: no X server with RandR 1.2 at DISPLAY=%s; the display mode stays as it is\n", hasX ? x : "");
    return std::make_unique<NullDisplay>(knownSize);
}

} // namespace zorvick
