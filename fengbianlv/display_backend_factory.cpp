// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "display_backend_factory.h"

#include "null_display.h"

#ifdef _WIN32
#include "win32_display.h"
#else
#include "xrandr_display.h"

#include <cstdio>
#include <cstdlib>
#endif

namespace zorvick {

// Windows gets the Win32 backend; elsewhere RandR is used if DISPLAY names a server that opens,
// and NullDisplay with the known size stands in otherwise.
std::unique_ptr<DisplayBackend> CreateDisplayBackend(ScreenSize knownSize)
{
#ifdef _WIN32
    (void)knownSize;
    return std::make_unique<Win32Display>();
#else
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasX = x && *x;
    // Wayland decides only when DISPLAY is unset or empty; a session offering both goes on to try
    // RandR. This fallback prints no message.
    if (!hasX && wayland && *wayland)
        return std::make_unique<NullDisplay>(knownSize);
    if (hasX) {
        if (auto randr = XRandrDisplay::Open())
            return randr;
    }
    std::fprintf(stderr, "zorvick: no X server with RandR 1.2 at DISPLAY=%s; the display mode stays as it is\n",
                 hasX ? x : "");
    return std::make_unique<NullDisplay>(knownSize);
#endif
}

} // namespace zorvick
