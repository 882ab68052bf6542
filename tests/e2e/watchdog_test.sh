#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The restore guarantee on a real X server, checked with xrandr: a stand-in for
# the game switches from 1920x1080 to 1366x768 and ends in one way or another;
# the screen must be back at 1920x1080 within a few seconds, fenbianlv.txt
# removed by whoever put the mode back, and the watchdog gone.
#   watchdog_test.sh STANDIN WATCHDOG WAY        (run under scripts/with-xorg.sh)
# WAY: kill9, group-kill9, crash, sigterm, sigint, exit
set -euo pipefail
standin=$1
watchdog=$2
way=$3

current() { xrandr --query | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
# Running, and not a zombie waiting for a parent that no longer reaps.
alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_for() {  # wait_for SECONDS COMMAND...: true once COMMAND succeeds
  local tries=$(( $1 * 10 )); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
screen_is() { [ "$(current)" = "$1" ]; }
gone() { ! alive "$1"; }

work=$(mktemp -d)
standin_pid=
cleanup() {
  [ -n "$standin_pid" ] && kill -KILL "$standin_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

[ "$(current)" = 1920x1080 ] || fail "the server did not start at 1920x1080"

# In a session (and process group) of its own, like a game started from a
# terminal; with SIGINT and SIGQUIT at their defaults, which a shell without job
# control would otherwise set to ignored for a background command.
: >"$work/out"
setsid env --default-signal=INT,QUIT "$standin" "$watchdog" "$(case $way in crash) echo crash;; exit) echo exit;; *) echo wait;; esac)" \
  >"$work/out" 2>"$work/err" &
standin_pid=$!
switched_or_ended() { grep -q '^switched$' "$work/out" || ! kill -0 "$standin_pid" 2>/dev/null; }
wait_for 10 switched_or_ended
grep -q '^switched$' "$work/out" || { cat "$work/err" >&2; fail "the stand-in did not switch"; }
watchdog_pid=$(sed -n 's/^watchdog \([0-9]*\)$/\1/p' "$work/out")
[ -n "$watchdog_pid" ] || fail "no watchdog reported"
saved_file_ok() { [ "$(od -An -tx1 fenbianlv.txt | tr -d ' \n')" = 313932302c313038300d0a0d0a ]; }

if [ "$way" != exit ] && [ "$way" != crash ]; then
  saved_file_ok || fail "fenbianlv.txt holds $(od -An -c fenbianlv.txt)"
  wait_for 5 screen_is 1366x768 || fail "the stand-in did not switch to 1366x768 (screen $(current))"
  alive "$watchdog_pid" || fail "the watchdog is not running"
  [ "$(awk '{print $6}' "/proc/$watchdog_pid/stat")" = "$watchdog_pid" ] || fail "the watchdog has no session of its own"
fi

status=0
case "$way" in
  kill9)       kill -KILL "$standin_pid" ;;
  group-kill9) kill -KILL -- "-$standin_pid" ;;   # the whole process group, as a terminal could
  sigterm)     kill -TERM "$standin_pid" ;;
  sigint)      kill -INT -- "-$standin_pid" ;;    # Ctrl-C reaches the whole foreground group
  crash|exit)  ;;
  *) fail "unknown way $way" ;;
esac
wait_for 10 gone "$standin_pid" || fail "the stand-in did not end after $way"
wait "$standin_pid" || status=$?
standin_pid=

wait_for 5 screen_is 1920x1080 || fail "the screen is still $(current) after $way"
echo "ok: screen back at 1920x1080 after $way (stand-in status $status)"

case "$way" in
  sigterm) [ "$status" = 143 ] || fail "SIGTERM: status $status, expected 143" ;;
  sigint)  [ "$status" = 130 ] || fail "SIGINT: status $status, expected 130" ;;
  exit)
    [ "$status" = 0 ] || fail "exit: status $status"
    [ ! -e fenbianlv.txt ] || fail "Exit left fenbianlv.txt"
    # The stand-in waited for its watchdog: nothing is left the moment it ends.
    gone "$watchdog_pid" || fail "the watchdog outlived a clean exit"
    ;;
  *)
    # The stand-in's own restore (a signal) or the watchdog's (kill -9, a
    # crash) takes the record with it.
    wait_for 5 eval '[ ! -e fenbianlv.txt ]' ||
      fail "fenbianlv.txt stayed after $way and the restore: $(od -An -c fenbianlv.txt)"
    ;;
esac
echo "ok: fenbianlv.txt gone after $way"
wait_for 5 gone "$watchdog_pid" || fail "the watchdog is still running after $way"
echo "ok: the watchdog is gone"
