// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "waiting_input.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace zorvick {

void FetchDisplayEvents()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    // xcb allocates its replies with malloc and leaves freeing them to the caller.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection),
                                        nullptr)); // NOLINT(cppcoreguidelines-no-malloc)
}

} // namespace zorvick
