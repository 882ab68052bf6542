// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// A desktop panel along the bottom of the screen, for the end-to-end tests: a dock window
// (_NET_WM_WINDOW_TYPE_DOCK) that reserves its height with _NET_WM_STRUT and
// _NET_WM_STRUT_PARTIAL, as a task bar or a dock does, so the window manager keeps
// maximized windows above it.
//   bottom_dock HEIGHT
// Paints itself kDockColour, follows the screen's size (after a mode switch it lies along
// the new bottom edge), prints "ready" once it is mapped, and lives until it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// The dock's colour, 0xRRGGBB on a TrueColor screen; the tests look for it in screenshots.
constexpr unsigned long kDockColour = 0xb0308f;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The root window's size as the server has it now (the display's cached one does not follow
// a mode switch).
ScreenSize RootSize(Display* display, Window root)
{
    Window unused = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, root, &unused, &x, &y, &width, &height, &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// A property of 32-bit items, which Xlib takes as longs behind a byte pointer.
void SetProperty(Display* display, Window window, const char* name, Atom type, const long* values, int count)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto* bytes = reinterpret_cast<const unsigned char*>(values);
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace, bytes, count);
}

void SetCardinals(Display* display, Window window, const char* name, const long* values, int count)
{
    SetProperty(display, window, name, XA_CARDINAL, values, count);
}

// Along the bottom edge, the whole width, reserving `height` pixels there.
void PlaceAlongBottom(Display* display, Window dock, ScreenSize screen, int height)
{
    XMoveResizeWindow(display, dock, 0, screen.height - height, static_cast<unsigned>(screen.width),
                      static_cast<unsigned>(height));
    const std::array<long, 4> strut{0, 0, 0, height};
    SetCardinals(display, dock, "_NET_WM_STRUT", strut.data(), static_cast<int>(strut.size()));
    // left, right, top, bottom, then the start and end of each along its edge.
    const std::array<long, 12> partial{0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screen.width - 1};
    SetCardinals(display, dock, "_NET_WM_STRUT_PARTIAL", partial.data(), static_cast<int>(partial.size()));
}

} // namespace

int main(int argc, char** argv)
{
    const int height = argc == 2 ? std::atoi(argv[1]) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: bottom_dock HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bottom_dock: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    ScreenSize screen = RootSize(display, root);
    const Window dock =
        XCreateSimpleWindow(display, root, 0, screen.height - height, static_cast<unsigned>(screen.width),
                            static_cast<unsigned>(height), 0, 0, kDockColour);
    XStoreName(display, dock, "zorvick test dock");
    // Placed where it asks to be, not where the window manager would put a new window.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    XSetWMNormalHints(display, dock, &hints);
    const long dockType = static_cast<long>(XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False));
    SetProperty(display, dock, "_NET_WM_WINDOW_TYPE", XA_ATOM, &dockType, 1);
    PlaceAlongBottom(display, dock, screen, height);
    XSelectInput(display, dock, StructureNotifyMask);
    XSelectInput(display, root, StructureNotifyMask); // the root's ConfigureNotify: a new screen size
    XMapWindow(display, dock);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.window == dock) {
            std::printf("ready\n");
            std::fflush(stdout);
        } else if (event.type == ConfigureNotify && event.xconfigure.window == root) {
            const ScreenSize now{event.xconfigure.width, event.xconfigure.height};
            if (now.width != screen.width || now.height != screen.height) {
                screen = now;
                PlaceAlongBottom(display, dock, screen, height);
                XFlush(display);
            }
        }
    }
}
