// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/waiting_input.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zorvick {

namespace {

// Should the marker not come back (it always does from a working server), input is
// taken for this long at most.
constexpr int kMostWaitMs = 250;
constexpr const char* kMarkerName = "_ZORVICK_INPUT_MARK";

// xcb allocates its replies with malloc and leaves freeing them to the caller.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT(cppcoreguidelines-no-malloc)
};

xcb_atom_t MarkerAtom(xcb_connection_t* connection)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        const auto cookie =
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(kMarkerName)), kMarkerName);
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atom;
}

// Sees the marker come back, and keeps it from the toolkit, which knows no such message.
class MarkerWatch final : public QAbstractNativeEventFilter {
public:
    MarkerWatch(xcb_window_t window, xcb_atom_t type) : window_(window), type_(type)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MarkerWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    MarkerWatch(const MarkerWatch&) = delete;
    MarkerWatch& operator=(const MarkerWatch&) = delete;
    MarkerWatch(MarkerWatch&&) = delete;
    MarkerWatch& operator=(MarkerWatch&&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->window != window_ || client->type != type_)
            return false;
        seen_ = true;
        return true;
    }

    bool Seen() const { return seen_; }

private:
    bool seen_ = false;
    xcb_window_t window_;
    xcb_atom_t type_;
};

} // namespace

void TakeWaitingInput()
{
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    const QWindow* window = QGuiApplication::focusWindow();
    const xcb_atom_t type = connection != nullptr ? MarkerAtom(connection) : xcb_atom_t{XCB_ATOM_NONE};
    if (connection == nullptr || window == nullptr || type == XCB_ATOM_NONE) {
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        return;
    }
    const auto target = static_cast<xcb_window_t>(window->winId());
    MarkerWatch watch(target, type);
    xcb_client_message_event_t marker{};
    marker.response_type = XCB_CLIENT_MESSAGE;
    marker.format = 32;
    marker.window = target;
    marker.type = type;
    // With no event mask the server sends it to the window's own client: this program.
    // xcb takes the event as its 32 bytes.
    std::array<char, sizeof marker> bytes{};
    std::memcpy(bytes.data(), &marker, sizeof marker);
    xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT, bytes.data());
    xcb_flush(connection);
    const QDeadlineTimer deadline(kMostWaitMs);
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    while (!watch.Seen() && !deadline.hasExpired()) {
        QThread::usleep(200);
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
    // The pass that saw the marker may have read a key just before it and only queued it
    // for delivery: one more pass hands it to its receiver.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

} // namespace zorvick
