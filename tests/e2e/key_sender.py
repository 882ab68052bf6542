#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
"""Types keys on the X server as soon as their names arrive on standard input.

One key name (an X keysym name: 7, Return, BackSpace) per line; each is pressed and
released through XTEST at once and answered with the line "sent". Started once and
kept running, it types a key within a millisecond or two, where starting xdotool for
each key takes a tenth of a second or more on a busy machine.
"""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        print("key_sender: cannot open the display", file=sys.stderr)
        return 1
    print("ready", flush=True)
    for line in sys.stdin:
        name = line.strip()
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        if code == 0:
            print(f"key_sender: no key for {name!r}", file=sys.stderr)
            print("failed", flush=True)
            continue
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XFlush(display)
        print("sent", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
