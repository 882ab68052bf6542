#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
"""Reads the game's screens through the accessibility tree (AT-SPI), the way a
screen reader does, and waits for what a pupil would see.

    read_screen.py --pid PID [--timeout S] CHECK ARGS...

CHECK, each waited for up to S seconds (default 5):
    dump                    print every object on screen (role, name, place)
    layout                  print every object on screen as ROLE|NAME|X,Y,W,H
                            with X, Y from its window's client area (sorted)
    place ROLE NAME X Y W H TOL
                            the object ROLE NAME stands at X,Y with size WxH
                            (from its window's client area), each within TOL px
    within X Y W H          every object on screen lies inside the rectangle
                            X,Y WxH of the screen (found: those outside it)
    focus ROLE NAME         the keyboard focus is on the object ROLE NAME
    shows NAME              an object named NAME is on screen
    gone NAME               no object named NAME is on screen
    beside CAPTION REGEX    the label right of the label CAPTION (same row)
                            reads a text that REGEX matches whole
    behind CAPTION REGEX    the label lying under the label CAPTION reads a
                            text that REGEX matches whole
    text NAME REGEX         the editable text NAME holds a text REGEX matches
    press ROLE NAME         the object ROLE NAME is there; then its first action
                            (a button's press) is done, as a screen reader does
                            it (for sessions where no keys can be sent)

Exits 0 when the check holds, 1 with what was seen when the screen was read and
the check does not hold, 3 when the screen could not be read (no accessibility
bus, the program never showed up in the tree, nothing of it on screen, or a part
of its tree that failed to read: for `gone` an object that was not read is not
an object that is not there), 2 on bad usage.
Needs a session bus with the accessibility bus and the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; Debian: at-spi2-core, python3-gi, gir1.2-atspi-2.0.
"""

import argparse
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

POLL_SECONDS = 0.1


class Seen:
    """One object of the tree as it was read: role, name, place, states."""

    def __init__(self, accessible, window, origin=(0, 0)):
        self.accessible = accessible
        self.window = window  # index of the top-level window it belongs to
        self.origin = origin  # screen place of that window's client area
        self.role = accessible.get_role_name() or ""
        self.name = accessible.get_name() or ""
        states = accessible.get_state_set()
        self.showing = states.contains(Atspi.StateType.SHOWING)
        self.focused = states.contains(Atspi.StateType.FOCUSED)
        self.enabled = states.contains(Atspi.StateType.ENABLED)
        self.interfaces = set(accessible.get_interfaces())
        self.x = self.y = self.width = self.height = 0
        if "Component" in self.interfaces:
            box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
            self.x, self.y, self.width, self.height = box.x, box.y, box.width, box.height

    def __str__(self):
        flags = [f for f, on in (("focused", self.focused), ("disabled", not self.enabled)) if on]
        return (f"{self.role} {self.name!r} at {self.x},{self.y} {self.width}x{self.height}"
                + (f" [{' '.join(flags)}]" if flags else ""))

    @property
    def window_x(self):
        return self.x - self.origin[0]

    @property
    def window_y(self):
        return self.y - self.origin[1]

    def place(self):
        return f"{self.window_x},{self.window_y},{self.width},{self.height}"

    def text(self):
        if "Text" not in self.interfaces:
            return None
        return Atspi.Text.get_text(self.accessible, 0, Atspi.Text.get_character_count(self.accessible))

    def contains(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height


def pump_events():
    """Lets the library take in what the bus has sent meanwhile (new programs)."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def find_program(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        try:
            if app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue  # a program that went away meanwhile
    return None


class Unreadable(Exception):
    """The screen could not be read: nothing can be said of what it shows."""


def on_screen(app):
    """Every showing object of the program, read afresh (nothing cached), and
    what could not be read: objects destroyed while they were read, children that
    could not be had, a tree too deep."""
    app.clear_cache()
    found = []
    unread = []

    def walk(accessible, depth, window, origin):
        if depth > 30:
            unread.append("a tree deeper than 30")
            return
        try:
            seen = Seen(accessible, window, origin)
        except GLib.Error as error:
            unread.append(f"an object: {error.message}")  # destroyed while it was being read
            return
        if depth == 1:
            origin = (seen.x, seen.y)  # a top-level window: its client area
        if not seen.showing and depth > 1:
            return
        if depth > 1:
            found.append(seen)
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is None:
                unread.append(f"child {i} of {seen}")
            else:
                walk(child, depth + 1, window, origin)

    for i in range(app.get_child_count()):
        top = app.get_child_at_index(i)
        if top is None:
            unread.append(f"window {i}")
        else:
            walk(top, 1, i, (0, 0))
    return found, unread


def labels(seen, window=None):
    return [s for s in seen if s.role == "label" and (window is None or s.window == window)]


def one_named(seen, name):
    return next((s for s in seen if s.name == name), None)


def beside(seen, caption):
    """The label on the caption's row nearest to its right, or None."""
    cap = one_named(labels(seen), caption)
    if cap is None:
        return None
    middle = cap.y + cap.height / 2
    right = [s for s in labels(seen, cap.window)
             if s is not cap and s.x >= cap.x + cap.width - 2 and s.y <= middle < s.y + s.height]
    return min(right, key=lambda s: s.x, default=None)


def behind(seen, caption):
    """The label that lies under the caption (it contains the caption's centre)."""
    cap = one_named(labels(seen), caption)
    if cap is None:
        return None
    cx, cy = cap.x + cap.width / 2, cap.y + cap.height / 2
    under = [s for s in labels(seen, cap.window) if s is not cap and s.contains(cx, cy)]
    return min(under, key=lambda s: s.width * s.height, default=None)


def holds(check, args, seen, unread=()):
    """(True/False, what was found) for one reading of the screen; raises
    Unreadable when the reading cannot tell (an absence needs a whole reading)."""
    if check == "dump":
        return True, "\n".join(str(s) for s in seen)
    if check == "layout":
        return True, "\n".join(sorted(f"{s.role}|{s.name}|{s.place()}" for s in seen))
    if check == "place":
        role, name = args[:2]
        want = [int(a) for a in args[2:6]]
        tolerance = int(args[6])
        found = [s for s in seen if s.role == role and s.name == name]
        if not found:
            return False, f"no {role} {name!r} on screen"
        have = [found[0].window_x, found[0].window_y, found[0].width, found[0].height]
        close = all(abs(h - w) <= tolerance for h, w in zip(have, want))
        return close, f"{found[0]} (in its window at {found[0].place()})"
    if check == "within":
        x, y, width, height = (int(a) for a in args)
        outside = [s for s in seen
                   if s.x < x or s.y < y or s.x + s.width > x + width or s.y + s.height > y + height]
        if not seen:
            return False, "nothing on screen"
        return not outside, "\n".join(str(s) for s in outside)
    if check == "press":
        role, name = args
        found = next((s for s in seen if s.role == role and s.name == name), None)
        if found is None or "Action" not in found.interfaces:
            return False, f"no {role} {name!r} with an action on screen"
        return Atspi.Action.do_action(found.accessible, 0), str(found)
    if check == "focus":
        role, name = args
        focus = [s for s in seen if s.focused]
        found = ", ".join(str(s) for s in focus) or "nothing focused"
        return any(s.role == role and s.name == name for s in focus), found
    if check in ("shows", "gone"):
        present = one_named(seen, args[0])
        if check == "gone" and present is None:
            if unread:
                raise Unreadable("not read: " + "; ".join(unread))
            if not seen:
                raise Unreadable("nothing of the program on screen")
        found = str(present) if present else f"no {args[0]!r} on screen"
        return (present is not None) == (check == "shows"), found
    if check in ("beside", "behind"):
        caption, pattern = args
        label = beside(seen, caption) if check == "beside" else behind(seen, caption)
        if label is None:
            return False, f"no label {check} {caption!r}"
        return re.fullmatch(pattern, label.name) is not None, str(label)
    if check == "text":
        name, pattern = args
        box = next((s for s in seen if s.name == name and s.role == "text"), None)
        if box is None:
            return False, f"no text box {name!r} on screen"
        value = box.text()
        return value is not None and re.fullmatch(pattern, value) is not None, f"{box} holding {value!r}"
    raise ValueError(check)


ARITY = {"dump": 0, "layout": 0, "place": 7, "within": 4, "press": 2, "focus": 2, "shows": 1, "gone": 1, "beside": 2, "behind": 2, "text": 2}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--timeout", type=float, default=5.0)
    parser.add_argument("check", choices=sorted(ARITY))
    parser.add_argument("args", nargs="*")
    options = parser.parse_args()
    if len(options.args) != ARITY[options.check]:
        parser.error(f"{options.check} takes {ARITY[options.check]} arguments")

    if Atspi.init() not in (0, 1):  # 1: already initialised
        print("read_screen: cannot read the screen: no accessibility bus", file=sys.stderr)
        return 3
    deadline = time.monotonic() + options.timeout
    read = False  # whether the last try read the screen
    found = "the program never appeared in the accessibility tree"
    while True:
        pump_events()
        app = find_program(options.pid)
        read = False
        if app is not None:
            try:
                seen, unread = on_screen(app)
                ok, found = holds(options.check, options.args, seen, unread)
                read = True
            except GLib.Error as error:
                ok, found = False, f"reading failed: {error.message}"
            except Unreadable as error:
                ok, found = False, str(error)
            if ok:
                if options.check in ("dump", "layout"):
                    print(found)
                return 0
        if time.monotonic() >= deadline:
            break
        time.sleep(POLL_SECONDS)
    what = " ".join([options.check] + [repr(a) for a in options.args])
    if not read:
        print(f"read_screen: cannot read the screen for {what} within {options.timeout:g} s: {found}",
              file=sys.stderr)
        return 3
    print(f"read_screen: not seen within {options.timeout:g} s: {what}; found: {found}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
