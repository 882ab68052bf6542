// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/event_loop/session_end_filter.h"

#include <QByteArray>

#include "fengbianlv/win32/windows_api.h"

#include <utility>

namespace zorvick {

SessionEndFilter::SessionEndFilter(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

bool SessionEndFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "windows_generic_MSG" || message == nullptr)
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_ENDSESSION && msg->wParam != FALSE && !ended_) {
        ended_ = true;
        if (onEnd_)
            onEnd_();
    }
    return false; // Qt and the window still see the message
}

} // namespace zorvick
