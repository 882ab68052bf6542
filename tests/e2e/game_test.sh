#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The whole program on a real X server, driven with the keyboard as a pupil
# drives it and checked with xrandr, the file system and the accessibility
# tree.
#   game_test.sh ZORVICK CASE [ARG]          (run under scripts/with-xorg.sh)
# CASE:
#   exit MODE          start, expect the display in MODE, leave through Exit
#   second-copy        with another window active, a second copy changes
#                      nothing but bringing the game's window forward with the
#                      keyboard, and ends at once
#   saved-file WHAT    Exit after the saved file was spoiled (garbage, missing)
#                      or edited by hand (edited)
#   signal SIG         SIGTERM or SIGHUP to the game: the display comes back
#                      and fenbianlv.txt goes with the restore
#   signal-then-hand-mode
#                      SIGTERM, then the desktop set to 1024x768 by hand: the
#                      next run records 1024x768 and its Exit leaves 1024x768
#   signal-at-start    SIGTERM at moments of the start-up: the game ends and
#                      the display comes back
#   kill9              kill -9: the watchdog brings the display back and
#                      removes fenbianlv.txt
#   watchdog-term      SIGTERM to the watchdog does not end it; the game
#                      killed next still gets the display back
#   watchdog-kill9     the watchdog killed: the game starts another at once,
#                      which brings the display back after the game is killed
#   double-kill9 [hand-mode]
#                      game and watchdog killed together leave the game's mode
#                      and fenbianlv.txt; the next run keeps that record and
#                      its Exit brings the desktop's mode back; with hand-mode
#                      the desktop is first set to 1024x768, which the wide
#                      record cannot explain: the next run records 1024x768
#   read-only-folder   a read-only working folder with an older run's file:
#                      no switch, one line naming the folder, and Exit leaves
#                      display and file alone
#   lock-unusable      a directory at the single-copy lock's name: one line,
#                      and the game runs as usual
#   two-outputs        a second monitor beside the primary: only the primary
#                      switches, back after Exit and after kill -9, and
#                      nothing says "refused"
#   refresh-rate END   a 75 Hz desktop whose server prefers the 60 Hz mode of
#                      the same size (tests/e2e/xorg-refresh.conf): after
#                      Exit, SIGTERM or kill -9 (END: exit, TERM, kill9) the
#                      screen runs at 75 Hz again, not just at 1920x1080
#   play MODE          one whole game: name, Enter, Start, 1 2 3, a letter,
#                      the verdict and best score, Back, Exit
#   input-method IM    a Chinese input method in Chinese mode (ibus or fcitx5):
#                      the name typed in pinyin arrives in Chinese; in the
#                      typing box every key is judged as typed, a letter,
#                      a punctuation mark and Backspace ending the attempt at
#                      once
#   stall              the game stopped (SIGSTOP) from 1.5 s to 2.3 s after a
#                      key, with the next key typed at 1.8 s, and from 1.95 s
#                      to 2.02 s, with the key typed during the stop:
#                      the key is judged before the tick, every time; a stall
#                      with no key ends the attempt on the 2-second rule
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

# After an ending that put the mode back, the record of it is gone too: a
# file left behind could later switch a desktop that was set by hand.
expect_saved_file_gone() {  # expect_saved_file_gone WHAT
  wait_for 5 eval '[ ! -e fenbianlv.txt ] && [ ! -L fenbianlv.txt ]' ||
    fail "fenbianlv.txt stayed after $1: $(od -An -c fenbianlv.txt | tr -s ' ')"
}

# The desktop set to 1024x768 by hand, then a run: it records 1024x768, keeps no
# earlier record, and its Exit leaves 1024x768.
run_on_hand_set_1024x768() {
  xrandr -s 1024x768
  wait_for 5 screen_is 1024x768 || fail "xrandr could not set 1024x768"
  start_mode=1024x768 start_size=1024,768 game_mode=1024x768
  start_and_check
  [ -z "$(game_said 'keeping')" ] || { show_game_output; fail "the game kept an earlier record"; }
  exit_through_keyboard
  expect_clean_exit 1024x768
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
    activate_another_window
    printf 'marker, not a mode\r\n' >fenbianlv.txt
    touch -d '2001-02-03 04:05:06' fenbianlv.txt
    before=$(stat -c '%s %Y' fenbianlv.txt; hex_of_file fenbianlv.txt)
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >second.out 2>second.err &
    second_pid=$!
    expect_second_copy_ends "$second_pid" 5
    [ "$(stat -c '%s %Y' fenbianlv.txt; hex_of_file fenbianlv.txt)" = "$before" ] ||
      fail "the second copy touched fenbianlv.txt: $(stat -c '%s %y' fenbianlv.txt)"
    screen_is "$game_mode" || fail "the second copy changed the screen to $(current)"
    [ "$(game_windows | wc -l)" = 1 ] || fail "$(game_windows | wc -l) Zorvick windows, expected 1"
    [ "$(marked_pids "$ZORVICK_E2E_RUN" | wc -l)" = 2 ] || fail "processes: $(marked_pids "$ZORVICK_E2E_RUN")"
    alive "$game_pid" || fail "the first copy ended"
    ok "file, screen and windows untouched; the first copy runs on"
    expect_keyboard_in "$welcome_window"
    ok "the second start brought the game's window forward, with the keyboard"
    kill "$other_pid"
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
    expect_saved_file_gone "SIG$arg"
    expect_watchdog_gone 5
    ok "after SIG$arg: screen $start_mode, fenbianlv.txt removed"
    ;;

  signal-then-hand-mode)
    start_and_check
    kill -TERM "$game_pid"
    expect_game_ends 5 143
    wait_for 5 screen_is "$start_mode" || fail "after SIGTERM the screen is $(current)"
    expect_saved_file_gone SIGTERM
    expect_watchdog_gone 5
    ok "after SIGTERM: screen $start_mode, fenbianlv.txt removed"
    # The teacher sets the desktop to 1024x768 for a projector.
    run_on_hand_set_1024x768
    ;;

  signal-at-start)
    # Whenever the signal comes (before the switch, while the display
    # settles, as the welcome screen opens) the game ends with the display back.
    for delay in 0.05 0.15 0.3 0.6; do
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$(game_out)" 2>"$(game_err)" &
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
    expect_saved_file_gone "the watchdog's restore"
    expect_watchdog_gone 5
    ok "after kill -9 the watchdog put $start_mode back and removed fenbianlv.txt"
    ;;

  watchdog-term)
    start_and_check
    kill -TERM "$watchdog_pid"
    survives_signals "$watchdog_pid" || fail "the watchdog ended on SIGTERM"
    first=$watchdog_pid
    find_watchdog "$first" && fail "the game replaced a watchdog that still runs"
    [ "$watchdog_pid" = "$first" ] || fail "the game's watchdog is now '$watchdog_pid'"
    ok "the watchdog outlived SIGTERM"
    kill -KILL "$game_pid"
    expect_game_ends 5 137
    wait_for 5 screen_is "$start_mode" || fail "after SIGTERM to the watchdog and kill -9 to the game: $(current)"
    expect_saved_file_gone "the watchdog's restore"
    expect_watchdog_gone 5
    ok "the watchdog put $start_mode back"
    ;;

  watchdog-kill9)
    start_and_check
    first=$watchdog_pid
    kill -KILL "$first"
    wait_for 5 find_watchdog "$first" || { show_game_output; fail "no new watchdog after kill -9 of $first"; }
    wait_for 2 gone "$first" || fail "the killed watchdog $first was not reaped"
    expect_said_once "watchdog $first was killed; watchdog $watchdog_pid took its place"
    screen_is "$game_mode" || fail "the screen changed to $(current) while the game runs"
    ok "watchdog $watchdog_pid took the place of $first"
    kill -KILL "$game_pid"
    expect_game_ends 5 137
    wait_for 5 screen_is "$start_mode" || fail "after kill -9 the screen is $(current)"
    expect_saved_file_gone "the new watchdog's restore"
    expect_watchdog_gone 5
    ok "the new watchdog put $start_mode back and removed fenbianlv.txt"
    ;;

  double-kill9)
    start_and_check
    # Stopped first, the game cannot start another watchdog before its end.
    kill -STOP "$game_pid"
    kill -KILL "$watchdog_pid"
    kill -KILL "$game_pid"
    expect_game_ends 5 137
    wait_for 5 gone "$watchdog_pid" || fail "the watchdog outlived kill -9"
    watchdog_pid=
    sleep 0.5
    screen_is "$game_mode" || fail "with game and watchdog killed the screen is $(current), expected $game_mode"
    expect_saved_file "$start_size\r\n\r\n"
    ok "game and watchdog killed: the screen is left in $game_mode"
    if [ "$arg" = hand-mode ]; then
      # The teacher then sets 1024x768 by hand: a wide record cannot have led there.
      run_on_hand_set_1024x768
      exit 0
    fi
    # The next run finds the screen in the game's mode: the earlier record
    # stays, so that Exit puts the desktop's mode back.
    start_and_check
    expect_said_once "keeping $start_mode from fenbianlv.txt"
    exit_through_keyboard
    expect_clean_exit "$start_mode"
    ;;

  read-only-folder)
    # A mount of our own: it goes with the test, however the test ends.
    if [ -z "${ZORVICK_E2E_PRIVATE_MOUNTS:-}" ]; then
      ZORVICK_E2E_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private -- "$0" "$@"
    fi
    mkdir ro
    mount -t tmpfs -o size=64k,mode=0755 zorvick-e2e ro || fail "cannot mount a folder of our own (root needed)"
    printf '1024,768\r\n\r\n' >ro/fenbianlv.txt
    touch -d '2001-02-03 04:05:06' ro/fenbianlv.txt
    mount -o remount,ro ro || fail "cannot make the folder read-only"
    game_logs=$PWD
    cd ro || fail "no folder"
    before=$(stat -c '%s %Y' fenbianlv.txt; hex_of_file fenbianlv.txt)
    start_game
    welcome_window=$(game_windows "$game_pid")
    expect_keyboard_in "$welcome_window"
    screen_is "$start_mode" || fail "in a read-only folder the screen switched to $(current)"
    [ -z "$watchdog_pid" ] || fail "a watchdog runs although nothing was switched"
    expect_said_once "^zorvick: cannot write fenbianlv.txt in $PWD "
    ok "no switch, and one line naming $PWD"
    exit_through_keyboard
    expect_game_ends 5 0
    sleep 0.5
    screen_is "$start_mode" || fail "Exit changed the screen to $(current)"
    [ "$(stat -c '%s %Y' fenbianlv.txt; hex_of_file fenbianlv.txt)" = "$before" ] ||
      fail "Exit touched the older run's fenbianlv.txt"
    [ -z "$(marked_pids "$ZORVICK_E2E_RUN")" ] || fail "left running: $(marked_pids "$ZORVICK_E2E_RUN")"
    ok "after Exit: screen $start_mode, the older file untouched"
    ;;

  lock-unusable)
    mkdir -p "$XDG_RUNTIME_DIR/zorvick.lock/not-a-lock"
    start_and_check
    expect_said_once "^zorvick: cannot use the single-copy lock $XDG_RUNTIME_DIR/zorvick.lock "
    exit_through_keyboard
    expect_clean_exit "$start_mode"
    ;;

  two-outputs)
    xrandr --addmode DUMMY1 1024x768 && xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0 ||
      fail "cannot switch on the second output"
    second=$(output_place DUMMY1)
    [ "$second" = 1024x768+1920+0 ] || fail "the second output is at '$second'"
    primary_is 1920x1080 || fail "the primary output shows $(primary_mode)"
    for ending in exit kill9; do
      start_game
      wait_for 5 primary_is 1366x768 || fail "the primary output shows $(primary_mode), expected 1366x768"
      [ "$(output_place DUMMY1)" = "$second" ] || fail "the second output changed to $(output_place DUMMY1)"
      expect_saved_file '1920,1080\r\n\r\n'
      alive "${watchdog_pid:-0}" || fail "no watchdog runs beside the game"
      ok "primary switched to 1366x768, second output untouched"
      if [ "$ending" = exit ]; then
        expect_keyboard_in "$(game_windows "$game_pid")"
        exit_through_keyboard
        expect_game_ends 5 0
      else
        kill -KILL "$game_pid"
        expect_game_ends 5 137
      fi
      wait_for 5 primary_is 1920x1080 || fail "after $ending the primary output shows $(primary_mode)"
      expect_watchdog_gone 5
      [ "$(output_place DUMMY1)" = "$second" ] || fail "after $ending the second output is $(output_place DUMMY1)"
      [ -z "$(game_said refused)" ] || { show_game_output; fail "after $ending: a 'refused' line"; }
      ok "after $ending: primary back at 1920x1080, second untouched, nothing refused"
    done
    ;;

  refresh-rate)
    xrandr --output DUMMY0 --mode 1920x1080_75 || fail "cannot set 1920x1080 at 75 Hz (xorg-refresh.conf)"
    wait_for 5 rate_is '1920x1080_75 75.00' || fail "the screen shows $(current_rate), not 1920x1080 at 75 Hz"
    start_and_check
    case "$arg" in
      exit)
        exit_through_keyboard
        expect_clean_exit "$start_mode"
        ;;
      TERM | kill9)
        if [ "$arg" = TERM ]; then kill -TERM "$game_pid"; code=143; else kill -KILL "$game_pid"; code=137; fi
        expect_game_ends 5 "$code"
        wait_for 5 screen_is "$start_mode" || fail "after $arg the screen is $(current)"
        expect_saved_file_gone "$arg"
        expect_watchdog_gone 5
        ;;
      *) fail "unknown ending $arg" ;;
    esac
    rate_is '1920x1080_75 75.00' || fail "after $arg the screen shows $(current_rate), not 1920x1080_75 at 75 Hz"
    sleep 0.5 # nothing changes it afterwards
    rate_is '1920x1080_75 75.00' || fail "after $arg the screen changed to $(current_rate)"
    [ -z "$(game_said 'no longer lists|refused')" ] || { show_game_output; fail "after $arg: a fallback was said"; }
    ok "after $arg: 1920x1080 at 75 Hz again"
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
    expect_screen beside 持续时长 '[0-9]+\.[0-9]{2}'   # seconds and hundredths read as one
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

  input-method)
    # shellcheck source=SCRIPTDIR/input_methods.sh
    source "$e2e_dir/input_methods.sh"
    trap 'stop_game; stop_input_method' EXIT
    start_input_method "$arg"
    start_and_check
    # The name, typed in pinyin and chosen with Space, arrives as two Chinese
    # characters (小明 or 小名, as the input method's dictionary ranks them).
    press Tab Tab; expect_focus text 姓名
    expect_chinese_input
    han='[一-鿿]'
    xdotool type --delay 30 xiaoming
    press space
    expect_screen text 姓名 "小$han"
    ok "xiaoming and Space through $arg: two Chinese characters in the name box"
    press Return; expect_focus 'push button' 退出
    press shift+Tab shift+Tab; expect_focus 'push button' 进入
    press Return
    wait_for 5 windows_of_game_are 2 || fail "no challenge window"
    expect_focus 'push button' 开始
    expect_screen beside '姓    名' "小$han"
    ok "the challenge screen greets the pupil by the Chinese name"
    # Start, five right numbers, a digit, then the key that ends the attempt,
    # in one burst: its message must be there at once, long before the
    # 2-second rule could end the attempt, and the key must not reach the box.
    for ending in x:按了非数字键,挑战结束! period:按了非数字键,挑战结束! BackSpace:不能退格，挑战结束！; do
      key=${ending%%:*} message=${ending#*:}
      press space 1 Return 2 Return 3 Return 4 Return 5 Return 6 "$key"
      read_screen --timeout 0.5 shows "$message" || fail "$key through $arg: no '$message' within 0.5 s"
      expect_screen beside 最好成绩 5
      expect_screen shows ' 5'
      expect_screen text 输入框 6
      expect_focus 'push button' 再玩一次
      ok "$key through $arg, after five right numbers, ends the attempt at once: $message"
      press Return; expect_focus 'push button' 开始
    done
    tab_to 'push button' 返回 3
    press Return
    wait_for 5 windows_of_game_are 1 || fail "the challenge window is still open after Back"
    expect_keyboard_in "$welcome_window"
    tab_to 'push button' 退出 4
    press Return
    expect_clean_exit "$start_mode"
    stop_input_method || fail "left running: $(marked_input_method_pids "$ZORVICK_E2E_RUN")"
    ok "$arg stopped, nothing of it left"
    ;;

  stall)
    start_and_check
    press Tab; expect_focus 'push button' 进入
    press Return
    wait_for 5 windows_of_game_are 2 || fail "no challenge window"
    expect_focus 'push button' 开始
    # The keys that the stalls are timed from, and the keys typed during the short ones,
    # go through one sender started beforehand: starting a program for each key takes a
    # tenth of a second or more on a busy machine.
    coproc keys { exec python3 "$e2e_dir/key_sender.py"; }
    read -r answer <&"${keys[0]}" && [ "$answer" = ready ] || fail "the key sender did not start"
    send_key() { echo "$1" >&"${keys[1]}" && read -r answer <&"${keys[0]}" && [ "$answer" = sent ]; }
    press space 1 Return
    # Each round counts from the Return before it; the screen is read only at
    # the end, as reading it takes time of its own.
    for n in 2 3 4 5 6; do
      sleep 1.5
      kill -STOP "$game_pid"
      sleep 0.3
      press "$n"                      # typed 1.8 s after the last key
      sleep 0.5
      kill -CONT "$game_pid"          # 2.3 s after it: the tick is late
      sleep 0.2
      send_key Return || fail "Return was not sent"
    done
    # Stalls as short as a busy moment, across the mark: stopped at 1.95 s, the number's
    # first key typed at once, going on at 2.02 s. The game's tick must take the key in however short
    # the stall; at least one of them must have lasted under 100 ms.
    short=0 stalls=
    for n in 7 8 9 10 11; do
      mark=$(now_ms)                  # the Return just sent, and answered for
      sleep_until "$mark" 1950
      kill -STOP "$game_pid"
      stopped=$(now_ms)
      send_key "${n:0:1}" || fail "the key ${n:0:1} was not sent"
      sleep_until "$mark" 2020
      kill -CONT "$game_pid"
      stall=$(($(now_ms) - stopped))
      stalls+=" ${stall}ms"
      ((stall < 100)) && short=$((short + 1))
      sleep 0.2
      for key in $(echo "${n:1}" | sed 's/./& /g') Return; do
        send_key "$key" || fail "the key $key was not sent"
      done
    done
    eval "exec ${keys[1]}>&-"
    # Then a stall with no key: it ends the attempt on the 2-second rule.
    sleep 1.5
    kill -STOP "$game_pid"
    sleep 0.8
    kill -CONT "$game_pid"
    echo "note: the stalls across the mark lasted$stalls"
    ((short > 0)) || fail "no stall across the mark was shorter than 100 ms ($stalls); the machine is too busy"
    # The screen is read only now, as reading it takes time of its own. Every number
    # up to 11 was right (a dropped key would have ended the attempt before it).
    read_screen shows ' 11' || {
      read_screen --timeout 1 dump | grep -E "label '[^']+' at (936,189|464,661|152,181|255,269) |text '输入框'" >&2
      fail "not every number up to 11 was judged right (the best score, message and clocks above)"
    }
    expect_screen shows '两次按键时间超过2秒,挑战结束!'
    expect_screen beside 最好成绩 11
    ok "five long stalls and $short of five under 100 ms: each key typed in time was judged first"
    ok "a stall with no key still ends the attempt"
    ;;

  *) fail "unknown case $case_name" ;;
esac
