#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# From a fresh Debian 12 machine: install what is missing, build and start the game.
# On a machine without any display, the game runs on a virtual X server instead:
# a screenshot of its welcome screen is saved, and Ctrl-C ends the game (which
# puts the display mode back) and the server.
set -euo pipefail
cd "$(dirname "$0")/.."
have_display=false
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then have_display=true; fi

# Only what building and running need; the virtual X server only without a display.
sets=(build run)
$have_display || sets+=(virtual-display)
scripts/install-deps.sh "${sets[@]}"
# A folder of its own: build/ is the test command's, with the tests and other flags, so
# that running the game and passing the tests in turn never rebuilds the other.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-run -j "$(nproc)"

if $have_display; then
  exec build-run/startup/zorvick
fi

shot="${TMPDIR:-/tmp}/zorvick-welcome-$(date +%Y%m%d-%H%M%S).png"
echo "No display found: starting a virtual X server (Xorg with the dummy video driver, 1920x1080) for the game."
exec scripts/with-xorg.sh --size 1920x1080 -- scripts/play-on-virtual-x.sh "$PWD/build-run/startup/zorvick" "$shot"
