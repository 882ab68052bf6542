// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/toolkit_environment.h"

#include "program_log/program_log.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>

namespace zorvick {

namespace {

// Variables through which a desktop or a user asks Qt to scale windows.
constexpr std::array kScalingVariables = {
    "QT_SCALE_FACTOR",     "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_USE_PHYSICAL_DPI",
};

bool IsSet(const char* name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

} // namespace

void PrepareToolkitEnvironment()
{
    for (const char* name : kScalingVariables) {
        if (IsSet(name)) {
            ReportLine("zorvick: %s=%s is ignored: the screens are drawn in screen pixels\n", name,
                       qgetenv(name).constData());
        }
        qunsetenv(name);
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");

    // On X11 the toolkit hands the window's pictures to the server in shared memory, and
    // before it draws again where the server may still be reading, it waits for a round trip
    // to the server. The clocks are drawn again in the same place 30 times a second, so every
    // one of their repaints waited (with two threads woken). Sent over the connection, their
    // few kilobytes need no wait: a running attempt costs about a third less CPU.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");

#ifndef Q_OS_WIN
    // Only X11 and Wayland sessions set these; elsewhere the default platform stays. A
    // Windows program has its one platform, whatever it inherits (Wine passes the Unix
    // session's DISPLAY on).
    if (!IsSet("QT_QPA_PLATFORM")) {
        if (IsSet("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        else if (IsSet("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "wayland");
    }
#endif
}

} // namespace zorvick
