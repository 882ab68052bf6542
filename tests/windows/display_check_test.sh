#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The launcher's display steps, Exit and the watchdog through the display
# check program on a real X server, read back with xrandr and from the saved
# file itself. Natively (the Linux build) or with --wine LOADER (the Windows
# build under Wine, which maps ChangeDisplaySettingsA onto RandR), from one
# fresh Wine prefix in a temporary folder; every case runs in it.
#   display_check_test.sh [--wine LOADER] FOLDER     (under scripts/with-xorg.sh, 1920x1080)
# FOLDER holds zorvick-display-check and zorvick-watchdog (.exe with --wine).
# With --refresh, on a server with 1920x1080 at 60 Hz (preferred) and at 75 Hz
# (tests/e2e/xorg-refresh.conf): the screen set to 75 Hz, then Exit, the
# program's own restore at the end of its input, and the watchdog's after a
# kill each leave it at 75 Hz.
#   display_check_test.sh [--wine LOADER] [--refresh] FOLDER
set -euo pipefail
wine=
if [ "${1:-}" = --wine ]; then
  wine=$2
  shift 2
fi
refresh=
if [ "${1:-}" = --refresh ]; then
  refresh=1
  shift
fi
folder=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine.sh"

[ -z "$wine" ] || [ -x "$wine" ] || skip "no Wine loader at $wine (Debian package wine64)"
check=$folder/zorvick-display-check
[ -n "$wine" ] && check=$check.exe
[ -x "$check" ] || [ -f "$check" ] || fail "no $check"

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvick-check.XXXXXX")
check_pid=
cleanup() {
  exec 3>&- 2>/dev/null || true
  [ -n "$check_pid" ] && kill -KILL "$check_pid" 2>/dev/null
  # Every Windows process of the prefix (a watchdog left behind included).
  wine_stop
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

[ -z "$wine" ] || wine_prefix "$wine" "$work"

# Runs the check program in a new folder $work/$1, with a pipe on its standard
# input (tell writes to it), until it says ready.
start_check() {
  local name=$1
  mkdir -p "$work/$name"
  cd "$work/$name"
  rm -f ctl
  mkfifo ctl
  case_started=$(now)
  ${wine:+"$wine"} "$check" <ctl >out 2>err &
  check_pid=$!
  exec 3>ctl
  wait_for 60 ready_or_ended || true
  lines | grep -q '^ready$' || { cat out err >&2; fail "$name: the check program did not get ready"; }
}
# The program's lines; a Windows program ends them with CR LF.
lines() { tr -d '\r' <out; }
ready_or_ended() { lines | grep -q '^ready$' || ! kill -0 "$check_pid" 2>/dev/null; }
tell() { echo "$1" >&3; }
# Closes the input and waits for the program's end; its status goes to $status.
end_check() {
  exec 3>&-
  status=0
  wait "$check_pid" || status=$?
  check_pid=
}
said() { lines | grep -qx "$1" || { cat out err >&2; fail "$case: expected the line '$1'"; }; }
file_holds() { [ -f fenbianlv.txt ] && [ ! -L fenbianlv.txt ] && [ "$(hex_of_file fenbianlv.txt)" = "$(hex_of_text "$1")" ]; }
# A mode set from outside: Wine's running desktop process keeps the mode it
# knew, so the next program starts after the Wine server has ended.
set_screen() {
  xrandr -s "$1"
  wait_for 5 screen_is "$1" || fail "xrandr could not set $1"
  [ -z "$wineserver" ] || "$wineserver" -w
}
case_done() { ok "$case ($(seconds_since "$case_started") s)"; }

# Ends the program as the killed case does: TerminateProcess under Wine, SIGKILL natively.
kill_check() {
  if [ -n "$wine" ]; then
    "$wine" taskkill /F /IM zorvick-display-check.exe >/dev/null 2>&1 || fail "$case: taskkill failed"
  else
    kill -KILL "$check_pid"
  fi
}

if [ -n "$refresh" ]; then
  # The desktop at 75 Hz; a restore of the size alone would get the preferred 60 Hz mode.
  desktop='1920x1080_75 75.00'
  xrandr --output DUMMY0 --mode 1920x1080_75 || fail "cannot set 1920x1080 at 75 Hz (xorg-refresh.conf)"
  wait_for 5 rate_is "$desktop" || fail "the screen shows $(current_rate), not 1920x1080 at 75 Hz"
  [ -z "$wineserver" ] || "$wineserver" -w
  for ending in exit end-of-input killed; do
    case=refresh-$ending
    start_check "$case"
    said "mode 1920x1080 [0-9]* bits 75 Hz"
    wait_for 5 screen_is 1366x768 || fail "$case: the screen is $(current) after the switch, not 1366x768"
    case "$ending" in
      exit) tell exit; end_check; said "exit saved deleted" ;;
      end-of-input) end_check ;;                      # the guard's restore, as at a signal
      killed) kill_check; end_check ;;                # the watchdog's restore
    esac
    wait_for 10 screen_is 1920x1080 || fail "$case: the screen is $(current) at the end"
    wait_for 5 eval '[ ! -e fenbianlv.txt ]' || fail "$case: fenbianlv.txt stayed"
    rate_is "$desktop" || { cat out err >&2; fail "$case: the screen shows $(current_rate), not $desktop"; }
    ! grep -qE 'no longer lists|refused' err || { cat err >&2; fail "$case: a fallback was said"; }
    case_done
  done
  echo "ok: all refresh-rate cases passed${wine:+ under Wine}"
  exit 0
fi

# Measure, record, switch, Exit: the wide layout.
case=exit-wide
start_check "$case"
said "measured 1920x1080"
said "record written 1920x1080"
wait_for 5 screen_is 1366x768 || fail "$case: the screen is $(current) after the switch, not 1366x768"
file_holds '1920,1080\r\n\r\n' || fail "$case: fenbianlv.txt holds $(od -An -c fenbianlv.txt 2>&1)"
tell exit
end_check
said "exit saved deleted"
[ "$status" = 0 ] || fail "$case: status $status"
screen_is 1920x1080 || fail "$case: the screen is $(current) after Exit, not 1920x1080"
[ ! -e fenbianlv.txt ] || fail "$case: fenbianlv.txt is still there after Exit"
case_done

# The same on a 5:4 screen: 1024 x 768 and back.
case=exit-four-three
set_screen 1280x1024
start_check "$case"
said "measured 1280x1024"
wait_for 5 screen_is 1024x768 || fail "$case: the screen is $(current) after the switch, not 1024x768"
file_holds '1280,1024\r\n\r\n' || fail "$case: fenbianlv.txt holds $(od -An -c fenbianlv.txt 2>&1)"
tell exit
end_check
said "exit saved deleted"
screen_is 1280x1024 || fail "$case: the screen is $(current) after Exit, not 1280x1024"
[ ! -e fenbianlv.txt ] || fail "$case: fenbianlv.txt is still there after Exit"
set_screen 1920x1080
case_done

# Ended from outside while switched: TerminateProcess (Windows) or SIGKILL; the
# watchdog puts the mode back and removes the file, which holds what was written.
case=killed
start_check "$case"
wait_for 5 screen_is 1366x768 || fail "$case: the screen is $(current) after the switch"
kill_check
end_check
wait_for 10 screen_is 1920x1080 || fail "$case: the screen is still $(current) after the kill"
wait_for 5 eval '[ ! -e fenbianlv.txt ]' || fail "$case: the watchdog's restore left fenbianlv.txt"
case_done

# Told that the display is back, the watchdog leaves it alone: the screen
# stays switched after the program has ended.
case=release
start_check "$case"
wait_for 5 screen_is 1366x768 || fail "$case: the screen is $(current) after the switch"
tell release
end_check
said released
sleep 2
screen_is 1366x768 || fail "$case: the watchdog changed the screen to $(current) although released"
set_screen 1920x1080
case_done

# A symbolic link at the file's name is replaced, not written through.
case=link-at-start
mkdir -p "$work/$case"
printf 'keep me\n' >"$work/$case/other.txt"
ln -s other.txt "$work/$case/fenbianlv.txt"
start_check "$case"
[ "$(cat other.txt)" = "keep me" ] || fail "$case: the file the link pointed to was written: $(cat other.txt)"
file_holds '1920,1080\r\n\r\n' || fail "$case: the link was not replaced by the saved file: $(ls -l fenbianlv.txt; od -An -c fenbianlv.txt)"
tell exit
end_check
said "exit saved deleted"
screen_is 1920x1080 || fail "$case: the screen is $(current) after Exit"
[ ! -e fenbianlv.txt ] && [ "$(cat other.txt)" = "keep me" ] || fail "$case: Exit did not remove just the file"
case_done

# A symbolic link put at the name while the program runs is not read: Exit
# puts back the mode measured at start, not the linked file's 1024x768, and
# removes the link alone. Not under Wine: Wine 8 resolves a Unix symbolic link
# itself, so a Windows program cannot see it as a reparse point there
# (FILE_FLAG_OPEN_REPARSE_POINT opens the target, DeleteFileW removes it).
if [ -n "$wine" ]; then
  echo "ok: all cases passed under Wine (link-at-exit runs natively only)"
  exit 0
fi
case=link-at-exit
start_check "$case"
printf '1024,768\r\n\r\n' >linked.txt
ln -sf linked.txt fenbianlv.txt
tell exit
end_check
said "exit measured deleted"
screen_is 1920x1080 || fail "$case: the screen is $(current) after Exit, not the mode measured at start"
[ ! -L fenbianlv.txt ] && [ -f linked.txt ] || fail "$case: Exit did not remove just the link"
case_done

echo "ok: all cases passed${wine:+ under Wine}"
