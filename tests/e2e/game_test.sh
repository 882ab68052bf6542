#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The whole program on a real X server, driven with the keyboard as a pupil
# drives it and checked with xrandr, the file system and the accessibility
# tree.
#   game_test.sh ZORVICK CASE [ARG]          (run under scripts/with-xorg.sh)
# CASE:
#   exit MODE          start, expect the display in MODE, leave through Exit
#   second-copy        a second copy changes nothing and ends at once
#   saved-file WHAT    Exit after the saved file was spoiled (garbage, missing)
#                      or edited by hand (edited)
#   signal SIG         SIGTERM or SIGHUP to the game: the display comes back
#   signal-at-start    SIGTERM at moments of the start-up: the game ends and
#                      the display comes back
#   kill9              kill -9: the watchdog brings the display back
#   play MODE          one whole game: name, Enter, Start, 1 2 3, a letter,
#                      the verdict and best score, Back, Exit
set -uo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_session "$0" "$@"

game=$1
case_name=$2
arg=${3:-}
[ -x "$game" ] || fail "no program at $game"

trap stop_game EXIT
start_accessibility_bus
start_mode=$(current)
start_size="${start_mode/x/,}"
wide_or_four_three() {  # the mode the game picks for the screen it finds
  local w=${start_mode%x*} h=${start_mode#*x}
  if (( 4 * h < 3 * w )); then echo 1366x768; else echo 1024x768; fi
}
game_mode=$(wide_or_four_three)

# Starts the game and checks what every start must leave: the display switched,
# the file written, one maximized welcome window with the keyboard, the
# focus on the emblem, and a watchdog.
start_and_check() {
  start_game
  welcome_window=$(game_windows "$game_pid")
  wait_for 5 screen_is "$game_mode" || fail "the screen is $(current), expected $game_mode"
  ok "screen switched from $start_mode to $game_mode"
  expect_saved_file "$start_size\r\n\r\n"
  ok "fenbianlv.txt holds $start_size CR LF CR LF"
  expect_maximized "$welcome_window" "$game_mode"
  [[ $(xprop -id "$welcome_window" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "the welcome window is not kept off the task bar"
  alive "${watchdog_pid:-0}" || fail "no watchdog runs beside the game"
  expect_keyboard_in "$welcome_window"
  expect_focus image 徽标
  ok "welcome window maximized, with the keyboard and the focus on the emblem"
}

# From the focus at show on the welcome screen: Tab, Tab, Tab to Exit, Enter.
exit_through_keyboard() {
  expect_focus image 徽标
  press Tab; expect_focus 'push button' 进入
  press Tab; expect_focus text 姓名
  press Tab; expect_focus 'push button' 退出
  press Return
}

expect_clean_exit() {  # expect_clean_exit MODE: the display back in MODE, nothing left
  expect_game_ends 5 0
  wait_for 5 screen_is "$1" || fail "after Exit the screen is $(current), expected $1"
  [ ! -e fenbianlv.txt ] || fail "Exit left fenbianlv.txt"
  expect_watchdog_gone 2
  # The watchdog must not put another mode back after the game's own restore.
  sleep 0.5
  screen_is "$1" || fail "the screen changed to $(current) after the game ended"
  ok "after Exit: screen $1, fenbianlv.txt gone"
}

case "$case_name" in
  exit)
    [ "$game_mode" = "$arg" ] || fail "a $start_mode screen should give $game_mode, the test expects $arg"
    start_and_check
    exit_through_keyboard
    expect_clean_exit "$start_mode"
    ;;

  second-copy)
    start_and_check
    printf 'marker, not a mode\r\n' >fenbianlv.txt
    touch -d '2001-02-03 04:05:06' fenbianlv.txt
    before=$(stat -c '%s %Y' fenbianlv.txt; hex_of_file fenbianlv.txt)
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >second.out 2>second.err &
    second_pid=$!
    # It must end at once, and show nothing while it lives.
    for _ in $(seq 100); do
      alive "$second_pid" || break
      [ -z "$(game_windows "$second_pid")" ] || fail "the second copy showed a window"
      sleep 0.05
    done
    gone "$second_pid" || { kill -KILL "$second_pid"; fail "the second copy did not end within 5 s"; }
    status=0; wait "$second_pid" || status=$?
    [ "$status" = 0 ] || fail "the second copy ended with status $status"
    ok "the second copy ended at once with status 0"
    [ "$(stat -c '%s %Y' fenbianlv.txt; hex_of_file fenbianlv.txt)" = "$before" ] ||
      fail "the second copy touched fenbianlv.txt: $(stat -c '%s %y' fenbianlv.txt)"
    screen_is "$game_mode" || fail "the second copy changed the screen to $(current)"
    [ "$(game_windows | wc -l)" = 1 ] || fail "$(game_windows | wc -l) Zorvick windows, expected 1"
    [ "$(marked_pids "$ZORVICK_E2E_RUN" | wc -l)" = 2 ] || fail "processes: $(marked_pids "$ZORVICK_E2E_RUN")"
    alive "$game_pid" || fail "the first copy ended"
    ok "file, screen and windows untouched; the first copy runs on"
    # The first copy still answers the keyboard; the file now holds no mode,
    # so Exit falls back on the mode found at start.
    exit_through_keyboard
    expect_clean_exit "$start_mode"
    ;;

  saved-file)
    start_and_check
    case "$arg" in
      garbage) printf 'x\001y,\"zz\"\r\n\r\n-' >fenbianlv.txt; expected=$start_mode ;;
      missing) rm fenbianlv.txt; expected=$start_mode ;;
      edited)  printf '1280, 1024\r\n\r\n' >fenbianlv.txt; expected=1280x1024 ;;  # blanks are skipped
      *) fail "unknown saved-file case $arg" ;;
    esac
    exit_through_keyboard
    expect_clean_exit "$expected"
    ;;

  signal)
    case "$arg" in TERM) code=143 ;; HUP) code=129 ;; *) fail "unknown signal $arg" ;; esac
    start_and_check
    kill "-$arg" "$game_pid"
    expect_game_ends 5 "$code"
    wait_for 5 screen_is "$start_mode" || fail "after SIG$arg the screen is $(current)"
    expect_saved_file "$start_size\r\n\r\n"   # only Exit deletes it
    expect_watchdog_gone 5
    ok "after SIG$arg: screen $start_mode, fenbianlv.txt kept"
    ;;

  signal-at-start)
    # Whenever the signal comes (before the switch, while the display
    # settles, as the welcome screen opens) the game ends with the display back.
    for delay in 0.05 0.15 0.3 0.6; do
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >game.out 2>game.err &
      game_pid=$!
      sleep "$delay"
      kill -TERM "$game_pid"
      expect_game_ends 5 143
      wait_for 5 screen_is "$start_mode" || fail "SIGTERM after ${delay}s left the screen at $(current)"
      [ -z "$(game_windows)" ] || fail "a window stayed after SIGTERM after ${delay}s"
      ok "SIGTERM ${delay}s after start: the game ended, screen $start_mode"
    done
    ;;

  kill9)
    start_and_check
    kill -KILL "$game_pid"
    expect_game_ends 5 137
    wait_for 5 screen_is "$start_mode" || fail "after kill -9 the screen is $(current)"
    expect_saved_file "$start_size\r\n\r\n"
    expect_watchdog_gone 5
    ok "after kill -9 the watchdog put $start_mode back"
    ;;

  play)
    [ "$game_mode" = "$arg" ] || fail "a $start_mode screen should give $game_mode, the test expects $arg"
    start_and_check
    # Sign in: a six-letter name keeps its first four; Enter goes on to Exit.
    press Tab Tab; expect_focus text 姓名
    xdotool type --delay 30 Lina5x
    press Return; expect_focus 'push button' 退出
    expect_screen text 姓名 Lina
    press shift+Tab shift+Tab; expect_focus 'push button' 进入
    press Return
    wait_for 5 windows_of_game_are 2 || fail "no challenge window"
    expect_focus 'push button' 开始
    expect_screen beside '姓    名' Lina
    expect_screen beside 最好成绩 ''
    ok "challenge screen open for Lina, focus on Start"
    # Start, three right numbers, then a letter; one burst, well inside the
    # 2-second limit between keys.
    press space 1 Return 2 Return 3 Return x
    expect_screen shows '按了非数字键,挑战结束!'
    expect_screen beside 最好成绩 3
    expect_screen shows ' 3'                       # the last number confirmed
    expect_screen beside 持续时长 '[0-9]+'
    expect_screen behind '荣 誉 等  级' 0
    expect_screen text 输入框 ''                   # the letter never reached the box
    expect_focus 'push button' 再玩一次
    ok "verdict shown: best score 3, grade 0"
    press Tab; expect_focus 'push button' 返回
    press Return
    wait_for 5 windows_of_game_are 1 || fail "the challenge window is still open after Back"
    expect_screen gone 开始
    expect_keyboard_in "$welcome_window"
    expect_screen text 姓名 Lina
    tab_to 'push button' 退出 4
    press Return
    expect_clean_exit "$start_mode"
    ;;

  *) fail "unknown case $case_name" ;;
esac
