// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// NumLock on X11: the lock of the modifier that the keyboard map gives the Num_Lock key,
// through XKB on the core keyboard. Opens a connection of its own for each call, so it
// works the same before the toolkit's connection exists and after it is gone.
#include "startup/numlock.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>

namespace zorvick::numlock {

namespace {

struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, CloseDisplay>;

// A connection with XKB, and the NumLock modifier mask; null when either is missing
// (no X server, as on Wayland without XWayland).
DisplayPtr Open(unsigned& mask)
{
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    DisplayPtr display(XkbOpenDisplay(nullptr, &event, &error, &major, &minor, nullptr));
    if (!display || !XkbQueryExtension(display.get(), &opcode, &event, &error, &major, &minor))
        return nullptr;
    mask = XkbKeysymToModifiers(display.get(), XK_Num_Lock);
    return mask != 0 ? std::move(display) : nullptr;
}

bool IsOn(Display* display, unsigned mask)
{
    XkbStateRec state{};
    return XkbGetState(display, XkbUseCoreKbd, &state) == Success && (state.locked_mods & mask) != 0;
}

} // namespace

State Read()
{
    unsigned mask = 0;
    const DisplayPtr display = Open(mask);
    if (!display)
        return State::Unknown;
    return IsOn(display.get(), mask) ? State::On : State::Off;
}

bool Set(bool on)
{
    unsigned mask = 0;
    const DisplayPtr display = Open(mask);
    if (!display)
        return false;
    if (!XkbLockModifiers(display.get(), XkbUseCoreKbd, mask, on ? mask : 0))
        return false;
    XSync(display.get(), False);
    return IsOn(display.get(), mask) == on;
}

} // namespace zorvick::numlock
