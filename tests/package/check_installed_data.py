#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
"""Checks the data files of an unpacked installation of the game.

    check_installed_data.py ROOT VERSION

- the menu entry's icon exists in every hicolor size, and each bitmap has the
  size its folder names (a 48x48 folder with a 32 px picture shows blurred);
- the metainfo's id and launchable match the menu entry, and its newest
  release is VERSION, as are the changelog's newest entry and the manual page;
- every path the manual page names under /usr is in the installation.
Prints one "ok:" line per check; exits 1 at the first failure.
"""
import configparser
import gzip
import re
import struct
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

APP_ID = "io.github.zorvick.zorvick"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}")


def png_size(path):
    data = path.read_bytes()[:24]
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        fail(f"{path} is not a PNG picture")
    return struct.unpack(">II", data[16:24])


def check_icons(root, desktop):
    icon = desktop.get("Desktop Entry", "Icon")
    if "/" in icon or "." in icon:
        fail(f"Icon={icon} should be a theme name, not a file")
    hicolor = root / "usr/share/icons/hicolor"
    for size in SIZES:
        path = hicolor / f"{size}x{size}/apps/{icon}.png"
        if not path.is_file():
            fail(f"no {size} px icon: {path}")
        if png_size(path) != (size, size):
            fail(f"{path} is {png_size(path)[0]}x{png_size(path)[1]} px, expected {size}x{size}")
    svg = hicolor / f"scalable/apps/{icon}.svg"
    if not svg.is_file() or not ET.parse(svg).getroot().tag.endswith("svg"):
        fail(f"no scalable icon: {svg}")
    ok(f"icon '{icon}' in {len(SIZES)} sizes, each as large as its folder says, and scalable")


def check_metainfo(root, version):
    path = root / f"usr/share/metainfo/{APP_ID}.metainfo.xml"
    component = ET.parse(path).getroot()
    if component.findtext("id") != APP_ID:
        fail(f"metainfo id {component.findtext('id')!r}, expected {APP_ID}")
    launchable = component.find("launchable[@type='desktop-id']")
    if launchable is None or launchable.text != f"{APP_ID}.desktop":
        fail("the metainfo does not launch the installed menu entry")
    if component.findtext("project_license") != "GPL-3.0-or-later":
        fail(f"project_license {component.findtext('project_license')!r}")
    if component.find("content_rating") is None:
        fail("no content rating")
    if not component.findtext("screenshots/screenshot/caption"):
        fail("the screenshot has no caption")
    releases = component.findall("releases/release")
    if not releases or releases[0].get("version") != version:
        newest = releases[0].get("version") if releases else None
        fail(f"the metainfo's newest release is {newest}, the package is {version}")
    ok(f"metainfo: id, launchable, licence, content rating, screenshot caption, release {version}")


def check_changelog(root, version):
    with gzip.open(root / "usr/share/doc/zorvick/changelog.gz", "rt", encoding="utf-8") as f:
        first = f.readline()
    if not first.startswith(f"zorvick ({version})"):
        fail(f"the changelog's newest entry is {first.strip()!r}, the package is {version}")
    ok(f"changelog: newest entry {version}")


def check_manual(root, version):
    with gzip.open(root / "usr/share/man/man6/zorvick.6.gz", "rt", encoding="utf-8") as f:
        page = f.read()
    th = next((line for line in page.splitlines() if line.startswith(".TH ")), "")
    if f'"Zorvick {version}"' not in th:
        fail(f"the manual page's title line is {th!r}, the package is {version}")
    named = set(re.findall(r"(/usr/[^\s,]+)", page.replace("\\-", "-")))
    if not named:
        fail("the manual page names no installed file")
    for path in sorted(named):
        if not (root / path.lstrip("/")).exists():
            fail(f"the manual page names {path}, which the package does not install")
    for section in ("DISPLAY MODE", "FILES", "EXIT STATUS"):
        if f".SH {section}" not in page:
            fail(f"the manual page has no {section} section")
    if "fenbianlv.txt" not in page:
        fail("the manual page does not say where fenbianlv.txt goes")
    ok(f"manual page: version {version}, sections, and {', '.join(sorted(named))} installed")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, version = Path(sys.argv[1]), sys.argv[2]
    desktop = configparser.ConfigParser(interpolation=None, strict=True)
    desktop.optionxform = str
    desktop.read(root / f"usr/share/applications/{APP_ID}.desktop", encoding="utf-8")
    if not desktop.has_section("Desktop Entry"):
        fail("no menu entry")
    check_icons(root, desktop)
    check_metainfo(root, version)
    check_changelog(root, version)
    check_manual(root, version)
    return 0


if __name__ == "__main__":
    sys.exit(main())
