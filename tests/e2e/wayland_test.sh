#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The whole program on a Wayland session without X: weston's headless back-end
# (1920x1080), Qt's Wayland platform, no display-mode switching.
#   wayland_test.sh ZORVICK CASE
# CASE:
#   exit      the game starts natively, the wide design fitted to 1920x1080,
#             and Exit (pressed through the accessibility tree) ends it
#   sigterm   SIGTERM ends it with status 143
set -uo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_session "$0" "$@"

game=$1
case_name=$2
[ -x "$game" ] || fail "no program at $game"
command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"

weston_pid=
stop_weston() { [ -n "$weston_pid" ] && kill -TERM "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null; }
trap 'stop_game; stop_weston' EXIT

unset DISPLAY
export WAYLAND_DISPLAY=zorvick-e2e
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1920 --height=1080 --idle-time=0 \
  --no-config >weston.log 2>&1 &
weston_pid=$!
wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { cat weston.log >&2; fail "weston did not start"; }
start_accessibility_bus

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >game.out 2>game.err &
game_pid=$!
read_screen --timeout 15 shows 徽标 || { show_game_output; fail "no welcome screen"; }
[ -z "${QT_QPA_PLATFORM:-}" ] || fail "the test environment sets QT_QPA_PLATFORM"
grep -q 'platforms/libqwayland' "/proc/$game_pid/maps" || fail "the game did not load Qt's Wayland platform"
expect_saved_file '1920,1080\r\n\r\n'
grep -q 'design is fitted to the 1920x1080 screen' game.err || { show_game_output; fail "no line about the fitted design"; }
# The title (240,24 859x79 in the design) scaled by 1920/1366.
expect_screen place label Zorvick 337 34 1208 111 2
ok "native on Wayland, the wide design fitted to 1920x1080"

case "$case_name" in
  exit)
    expect_screen press 'push button' 退出
    expect_game_ends 5 0
    [ ! -e fenbianlv.txt ] || fail "Exit left fenbianlv.txt"
    ok "Exit ended the game and deleted the file"
    ;;
  sigterm)
    kill -TERM "$game_pid"
    expect_game_ends 5 143
    ;;
  *) fail "unknown case $case_name" ;;
esac
[ -z "$(marked_pids "$ZORVICK_E2E_RUN")" ] || fail "left running: $(marked_pids "$ZORVICK_E2E_RUN")"
