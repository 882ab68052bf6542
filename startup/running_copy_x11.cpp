// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/running_copy.h"

#include "program_log/program_log.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cstring>
#include <vector>

namespace zorvick {

namespace {

// Xlib allocates property values and leaves freeing them to the caller.
struct PropertyValue {
    unsigned char* data = nullptr;
    unsigned long count = 0;
    PropertyValue() = default;
    PropertyValue(const PropertyValue&) = delete;
    PropertyValue& operator=(const PropertyValue&) = delete;
    PropertyValue(PropertyValue&&) = delete;
    PropertyValue& operator=(PropertyValue&&) = delete;
    ~PropertyValue()
    {
        if (data != nullptr)
            XFree(data);
    }
};

// The 32-bit values of a window's property of `type` (as longs, which is how Xlib hands
// them out), or none.
std::vector<unsigned long> LongsOf(Display* display, Window window, Atom property, Atom type)
{
    PropertyValue value;
    Atom actualType = None;
    int format = 0;
    unsigned long after = 0;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &value.count, &after,
                           &value.data)
            != Success
        || actualType != type || format != 32 || value.data == nullptr)
        return {};
    std::vector<unsigned long> longs(value.count);
    std::memcpy(longs.data(), value.data, value.count * sizeof(unsigned long));
    return longs;
}

// The topmost client window of the process `pid`, or None.
Window TopmostWindowOf(Display* display, qint64 pid)
{
    const Window root = DefaultRootWindow(display);
    const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const std::vector<unsigned long> windows = LongsOf(display, root, stacking, XA_WINDOW);
    // Bottom to top: the last match is the topmost.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const std::vector<unsigned long> owner = LongsOf(display, *it, pidAtom, XA_CARDINAL);
        if (!owner.empty() && static_cast<qint64>(owner.front()) == pid)
            return *it;
    }
    return None;
}

} // namespace

void BringRunningCopyForward(qint64 runningCopyId)
{
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr || runningCopyId <= 0) {
        ReportLine("zorvick: the game already runs; its window cannot be brought forward here\n");
        return;
    }
    const Window target = TopmostWindowOf(display, runningCopyId);
    if (target == None) {
        ReportLine("zorvick: the game already runs (process %lld) but shows no window yet\n",
                   static_cast<long long>(runningCopyId));
        return;
    }
    XClientMessageEvent message{};
    message.type = ClientMessage;
    message.window = target;
    message.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    message.format = 32;
    // From a pager (2): the user asked for it. No time stamp (CurrentTime, 0).
    const std::array<long, 5> data{2, CurrentTime, 0, 0, 0};
    std::memcpy(&message.data, data.data(), sizeof data);
    XEvent event{};
    std::memcpy(&event, &message, sizeof message);
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

} // namespace zorvick
