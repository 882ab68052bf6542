#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# What the pupil sees of the challenge screen, in screen pixels on a real X server.
#   pixels_test.sh ZORVICK CHALLENGE_PIXELS CASE     (run under scripts/with-xorg.sh)
# CASE:
#   wide         a 1920x1080 screen, switched to 1366x768
#   four-three   a 1280x1024 screen, switched to 1024x768
#   fitted       a monitor without 1366x768 (run with tests/e2e/xorg-monitor.conf):
#                the wide design fitted to the 1920x1080 screen
#   midnight     as wide, but the game's clock reaches midnight 20 s after the start
#                (libfaketime): one attempt that local midnight ends
# The game is started as its menu entry starts it: by name, in the home folder, with
# no toolkit variable. The keyboard plays five attempts, one for each ending that a
# pupil can cause (a wrong number, a pause of 2 seconds, a non-digit after 101 right
# numbers, Backspace, Ctrl+Backspace), or in the midnight case the one that midnight ends; at load,
# during an attempt and after each ending a root-window screenshot is read by
# CHALLENGE_PIXELS: every text of the screen drawn in its control's rectangle and
# colour, the running and stopped clocks read, and the controls that must be empty
# without any ink.
set -uo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_session "$0" "$@"

game=$1
pixels=$2
case_name=$3
[ -x "$game" ] || fail "no program at $game"
[ -x "$pixels" ] || fail "no reader at $pixels"

case "$case_name" in
  wide) pair=wide fit=design start=1920x1080 mode=1366x768 ;;
  four-three) pair=four-three fit=design start=1280x1024 mode=1024x768 ;;
  fitted) pair=wide fit=1920x1080 start=1920x1080 mode=1920x1080 ;;
  midnight) pair=wide fit=design start=1920x1080 mode=1366x768 ;;
  *) fail "unknown case $case_name" ;;
esac
# The midnight case moves only the game's time of day, by a fixed number of seconds so
# that its midnight comes 20 s after the start; its steady clock, which times the
# toolkit's timers, stays the machine's.
late_clock=()
if [ "$case_name" = midnight ]; then
  faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
  [ -e "$faketime_library" ] || skip "libfaketime is missing (Debian package faketime)"
  # The offset, and the machine's time (in microseconds) when the game's clock reaches
  # its midnight.
  read -r offset midnight_at < <(python3 -c "
import datetime, time
now = time.time()
midnight = datetime.datetime.combine(datetime.date.today() + datetime.timedelta(days=1), datetime.time()).timestamp()
offset = int(midnight - 20 - now)
print(offset, int((midnight - offset) * 1e6))")
  late_clock=(LD_PRELOAD="$faketime_library" FAKETIME="$(printf '%+d' "$offset")" DONT_FAKE_MONOTONIC=1)
fi

# As the menu starts it: the program's name looked up in PATH, the home folder as the
# current folder, and only the session's own variables.
mkdir home
HOME=$PWD/home
cd "$HOME" || fail "no home folder"
env -i HOME="$HOME" PATH="$(dirname "$game"):/usr/bin:/bin" DISPLAY="$DISPLAY" LANG=C.UTF-8 \
  XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" \
  ZORVICK_E2E_RUN="$ZORVICK_E2E_RUN" "${late_clock[@]}" "$(basename "$game")" >"$(game_out)" 2>"$(game_err)" &
game_pid=$!
wait_for 15 windows_of_game_are 1 || { show_game_output; fail "no welcome window within 15 s"; }
wait_for 5 screen_is "$mode" || fail "the screen is $(current), expected $mode"
ok "started as the menu starts it; the screen is $mode"

# Sign in as Lina and open the challenge screen with the keyboard.
sleep 0.5
open_challenge_as_lina 5

# shot NAME SECONDS: a screenshot of the whole screen, SECONDS after the last key.
shot() { sleep "$2"; import -window root "$1.png" || fail "no screenshot"; }
# With ZORVICK_E2E_KEEP=DIR, the case leaves its screenshots and crops there.
keep_pictures() { [ -z "${ZORVICK_E2E_KEEP:-}" ] || { mkdir -p "$ZORVICK_E2E_KEEP" && cp -r ./*.png ./*-controls "$ZORVICK_E2E_KEEP"; }; }
# see NAME TRIES CHECK...: the screenshot NAME shows what the checks say; the texts
# read are kept in NAME.txt ("Label14=3"). A screen that stays as it is (after an
# ending) gets up to TRIES screenshots, half a second apart, to show it on a busy
# machine; a running attempt gets one.
see() {
  local name=$1 tries=$2 try
  shift 2
  for try in $(seq "$tries"); do
    [ "$try" = 1 ] || { sleep 0.5; import -window root "$name.png" || fail "no screenshot"; }
    if ZORVICK_PIXELS_SAVE=$PWD/$name-controls "$pixels" "$name.png" "$origin" "$pair" "$fit" "$@" >"$name.txt" 2>"$name.err"; then
      ok "$name: $(sed 's/ (.*//' "$name.txt" | tr '\n' ' ')"
      return 0
    fi
  done
  cat "$name.txt" "$name.err"
  keep_pictures
  fail "the screen after '$name' does not show what it must"
}
read_of() { sed -n "s/^$2=\([0-9]*\) .*/\1/p" "$1.txt"; }  # read_of NAME LABEL
# The best result's duration is the elapsed clock's reading at the ending that set it.
expect_duration_from_clock() {
  [ "$(read_of "$1" Label21)" = "$(read_of "$1" Label14)" ] && [ "$(read_of "$1" Label23)" = "$(read_of "$1" Label13)" ] ||
    fail "$1: the duration $(read_of "$1" Label21).$(read_of "$1" Label23) is not the clock's $(read_of "$1" Label14).$(read_of "$1" Label13)"
}

captions=(Label25='姓    名' Label5=最好成绩 Label20=持续时长 Label22=秒 Label24=. Label12='荣 誉 等  级'
          Label16=. Label10=. Label7=Zorvick Label8=Lina Label15= Label17=)
clocks=(Label14~seconds Label13~hundredths Label2~seconds Label11~hundredths)

shot load 0
if [ "$case_name" = midnight ]; then
  # Milliseconds until the game's clock reaches midnight.
  to_midnight() { echo $(((midnight_at - ${EPOCHREALTIME/./}) / 1000)); }
  [ "$(to_midnight)" -gt 8000 ] || fail "signing in took until $(to_midnight) ms before midnight; too late to start"
  # Start, then a right number every half second up to one second before midnight: the
  # key gap is 1 s when the day ends, so midnight, not the gap, ends the attempt.
  press space
  typed=0
  while [ "$(to_midnight)" -gt 1200 ]; do
    typed=$((typed + 1))
    press $(echo "$typed" | sed 's/./& /g') Return
    sleep 0.5
  done
  shot midnight 1.8
  see midnight 6 "${captions[@]}" --disabled Text1 Text1= Label4=" $typed" Label9=√ Label1='时间到!' \
    Label6= Label3= Label21= Label23= Label13=00 Label14~seconds Label2~seconds Label11~hundredths
  keep_pictures
  kill -TERM "$game_pid"
  expect_game_ends 5 143
  wait_for 5 screen_is "$start" || fail "after the game the screen is $(current), expected $start"
  ok "the screen is $start again"
  exit 0
fi
see load 6 "${captions[@]}" Text1= Label14=0999 Label13=00 Label2=0 Label11=00 \
  Label4= Label9= Label1= Label3= Label6= Label21= Label23=

# 1. Two right numbers, "12" typed, then Enter: a wrong number.
press space 1 Return 2 Return 1 2
shot attempt 0.2
# Enter before reading the screenshot: reading takes time, and the attempt would end
# on the 2-second gap meanwhile.
press Return
see attempt 1 "${captions[@]}" --caret Text1 Text1=12 Label4=' 2' Label9= Label1= Label3= Label6= "${clocks[@]}"
[ "$(read_of attempt Label2)" = 0 ] || fail "the key-gap clock reads $(read_of attempt Label2) s during typing"
shot wrong 0.5
see wrong 6 "${captions[@]}" --disabled Text1 Text1=12 Label4=' 2' Label9=× Label1=数字输入错误，挑战结束！ \
  Label6=2 Label3=0 Label21~seconds Label23~hundredths "${clocks[@]}"
expect_duration_from_clock wrong

# 2. Play again, Start, one right number, then a pause of 2 seconds.
press Return space 1 Return
shot right 0.2
see right 1 "${captions[@]}" --caret Text1 Text1= Label4=' 1' Label9=√ Label1= Label6=2 Label3=0 "${clocks[@]}"
shot pause 2.5
see pause 6 "${captions[@]}" --disabled Text1 Text1= Label4=' 1' Label9= Label1='两次按键时间超过2秒,挑战结束!' \
  Label6=2 Label3=0 Label2=2 Label11~hundredths Label14~seconds Label13~hundredths
[ "$(read_of pause Label11)" -lt 20 ] || fail "the key gap ended at 2.$(read_of pause Label11) s"

# 3. Play again, Start, 1 to 101, then a letter: a new best score, grade 1.
keys=()
for n in $(seq 1 101); do keys+=($(echo "$n" | sed 's/./& /g') Return); done
press Return space
xdotool key --delay 20 "${keys[@]}"
press x
shot letter 0.5
see letter 6 "${captions[@]}" --disabled Text1 Text1= Label4=' 101' Label9= Label1='按了非数字键,挑战结束!' \
  Label6=101 Label3=1 Label21~seconds Label23~hundredths "${clocks[@]}"
expect_duration_from_clock letter

# 4. Play again, Start, one right number, then Backspace.
press Return space 1 Return BackSpace
shot backspace 0.5
see backspace 6 "${captions[@]}" --disabled Text1 Text1= Label4=' 1' Label9=× Label1='不能退格，挑战结束！' \
  Label6=101 Label3=1

# 5. Play again, Start, one right number, then Ctrl+Backspace: a control character, not
# a Backspace, so the non-digit ending with the mark emptied.
press Return space 1 Return ctrl+BackSpace
shot ctrl-backspace 0.5
see ctrl-backspace 6 "${captions[@]}" --disabled Text1 Text1= Label4=' 1' Label9= Label1='按了非数字键,挑战结束!' \
  Label6=101 Label3=1

keep_pictures
kill -TERM "$game_pid"
expect_game_ends 5 143
wait_for 5 screen_is "$start" || fail "after the game the screen is $(current), expected $start"
ok "the screen is $start again"
