#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Runs a command on a virtual X server of its own and stops the server after.
#
#   scripts/with-xorg.sh [--size WxH] [--config FILE] [--keep-log FILE] [--no-wm] -- command [args...]
#
# Starts Xorg with the dummy video driver (scripts/xorg-dummy.conf, or the
# configuration FILE) on a free
# display number, then the openbox window manager (not with --no-wm, for
# timings that the window manager would blur), sets the screen to WxH
# (default 1920x1080) with xrandr, and runs the command with DISPLAY set to
# that server. When the command ends, or this script is interrupted, the
# command, openbox and Xorg are stopped: nothing is left running. Exits with
# the command's exit code (1 if the server could not be started; 77, the code
# ctest reads as skipped, with one line saying why, if this machine cannot run
# it at all: not root, or a tool missing).
# Xorg with a -config of its own needs root here.
set -uo pipefail

size=1920x1080
config=
keep_log=
window_manager=openbox
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=${2:?--size needs WxH}; shift 2 ;;
    --config) config=${2:?--config needs a file}; shift 2 ;;
    --keep-log) keep_log=${2:?--keep-log needs a file}; shift 2 ;;
    --no-wm) window_manager=; shift ;;
    --) shift; break ;;
    *) echo "usage: $0 [--size WxH] [--config FILE] [--keep-log FILE] [--no-wm] -- command [args...]" >&2; exit 2 ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: $0 [--size WxH] [--config FILE] [--keep-log FILE] [--no-wm] -- command [args...]" >&2
  exit 2
fi
if ! [[ $size =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "with-xorg: bad size '$size' (want WxH)" >&2
  exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
config=${config:-$here/xorg-dummy.conf}
[ -f "$config" ] || { echo "with-xorg: no configuration file $config" >&2; exit 2; }
cannot_run() {
  echo "with-xorg: cannot start a virtual X server here: $*" >&2
  exit 77
}
for tool in Xorg $window_manager xrandr xprop; do
  command -v "$tool" >/dev/null || cannot_run "$tool is not installed (scripts/install-deps.sh test)"
done
[ "$(id -u)" -eq 0 ] || cannot_run "Xorg with the dummy driver needs root here (running as $(id -un))"

# Should this script itself be killed outright, its children get SIGTERM from
# the kernel (util-linux setpriv --pdeathsig) instead of living on.
orphan_guard=()
if setpriv --help 2>/dev/null | grep -q -- --pdeathsig; then orphan_guard=(setpriv --pdeathsig TERM --); fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvick-xorg.XXXXXX")
mkdir "$work/conf.d"
xorg_pid=
wm_pid=
cmd_pid=

# Stops one process: TERM, up to 5 s, then KILL; reaps it.
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

cleanup() {
  trap '' INT TERM HUP
  stop "$cmd_pid"
  stop "$wm_pid"
  stop "$xorg_pid"
  if [ -n "$keep_log" ] && [ -f "$work/xorg.log" ]; then cp "$work/xorg.log" "$keep_log"; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

fail() {
  echo "with-xorg: $*" >&2
  exit 1
}
fail_server() {
  echo "with-xorg: $*; the end of the server's log:" >&2
  tail -n 15 "$work/xorg.log" "$work/xorg.out" >&2 2>/dev/null
  exit 1
}

# -displayfd: the server picks a free display number and writes it once it
# accepts connections.
# The server and the window manager run in sessions of their own, so that a
# Ctrl-C in the terminal reaches this script (which then ends the command
# first, letting the game restore its display mode) and not the server.
"${orphan_guard[@]}" setsid Xorg -config "$config" -configdir "$work/conf.d" -noreset -nolisten tcp \
     -novtswitch -sharevts -logfile "$work/xorg.log" -displayfd 3 \
     3>"$work/display" </dev/null >"$work/xorg.out" 2>&1 &
xorg_pid=$!
for _ in $(seq 150); do
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
  kill -0 "$xorg_pid" 2>/dev/null || fail_server "Xorg ended at start"
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$work/display" || fail_server "Xorg did not start within 15 s"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

if [ -n "$window_manager" ]; then
  "${orphan_guard[@]}" setsid openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended at start"
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start within 10 s"
fi

xrandr -s "$size" >/dev/null 2>&1 || fail "the server does not offer $size"
# No key repeats: on a busy machine the test's key press and release may lie further
# apart than the repeat delay, and a repeated Enter would press the next button too.
xset r off 2>/dev/null || fail "cannot switch key repeat off (x11-xserver-utils)"
xrandr --query | head -n1 | grep -q "current ${size/x/ x }," || fail "the screen did not become $size"

"${orphan_guard[@]}" "$@" &
cmd_pid=$!
wait "$cmd_pid"
status=$?
cmd_pid=
exit "$status"
