#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The X RandR back-end on a real X server, checked with xrandr.
#   xrandr_backend_test.sh DISPLAY_DRIVER [two-outputs]   (run under scripts/with-xorg.sh)
# two-outputs: a second monitor (DUMMY1, 1024x768) stands right of the primary
# one, as a projector beside a teacher's screen; the X screen cannot shrink to
# the primary's mode then.
set -euo pipefail
driver=$1
layout=${2:-one-output}

current() { xrandr --query | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
output_mode() { xrandr --query | sed -n 's/^DUMMY0 connected primary \([0-9]*x[0-9]*\)+.*/\1/p'; }
expect() {  # expect WHAT ACTUAL EXPECTED
  if [ "$2" != "$3" ]; then echo "FAIL: $1: got '$2', expected '$3'" >&2; exit 1; fi
  echo "ok: $1: $2"
}

output_place() { xrandr --query | sed -n "s/^$1 connected \(primary \)\{0,1\}\([0-9]*x[0-9]*+[0-9]*+[0-9]*\).*/\2/p"; }

expect "start" "$(current)" 1920x1080

if [ "$layout" = two-outputs ]; then
  xrandr --addmode DUMMY1 1024x768
  xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
  expect "second output" "$(output_place DUMMY1)" 1024x768+1920+0
  expect "X screen with both" "$(current)" 2944x1080
  expect "GetScreenSize: the primary output's size" "$("$driver" size)" "1920 1080"

  expect "switch the primary to 1366x768" "$("$driver" set 1366 768)" accepted
  expect "primary after the switch" "$(output_place DUMMY0)" 1366x768+0+0
  expect "second output untouched" "$(output_place DUMMY1)" 1024x768+1920+0
  expect "X screen holds both" "$(current)" 2944x768
  expect "GetScreenSize after the switch" "$("$driver" size)" "1366 768"

  refused=$("$driver" set 1234 567 || true)
  expect "an unlisted size" "$refused" refused
  expect "primary after the refusal" "$(output_place DUMMY0)" 1366x768+0+0

  expect "switch the primary back to 1920x1080" "$("$driver" set 1920 1080)" accepted
  expect "primary back" "$(output_place DUMMY0)" 1920x1080+0+0
  expect "second output still untouched" "$(output_place DUMMY1)" 1024x768+1920+0
  expect "X screen back" "$(current)" 2944x1080
  exit 0
fi

modes=$("$driver" list | sed 's/@.*//' | sort | tr '\n' ' ')
expect "enumerated modes" "$modes" "1024x768 1280x1024 1366x768 1920x1080 "
expect "GetScreenSize" "$("$driver" size)" "1920 1080"

expect "switch to 1366x768" "$("$driver" set 1366 768)" accepted
expect "screen after the switch" "$(current)" 1366x768
expect "output after the switch" "$(output_mode)" 1366x768
expect "GetScreenSize after the switch" "$("$driver" size)" "1366 768"

expect "switch to 1366x768 again" "$("$driver" set 1366 768)" accepted
expect "screen unchanged" "$(current)" 1366x768

expect "switch back to 1920x1080" "$("$driver" set 1920 1080)" accepted
expect "screen back" "$(current)" 1920x1080
expect "output back" "$(output_mode)" 1920x1080

refused=$("$driver" set 1234 567 || true)
expect "an unlisted size" "$refused" refused
expect "screen after the refusal" "$(current)" 1920x1080

expect "switch to 1024x768 (halves rounded to even)" "$("$driver" set 1024.5 767.5)" accepted
expect "screen at 1024x768" "$(current)" 1024x768
expect "then 1280x1024, taller than before" "$("$driver" set 1280 1024)" accepted
expect "screen at 1280x1024" "$(current)" 1280x1024
