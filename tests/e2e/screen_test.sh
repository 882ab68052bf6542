#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The whole program on the screens of real classroom PCs, on a real X server.
#   screen_test.sh ZORVICK CASE          (run under scripts/with-xorg.sh)
# CASE:
#   desktop-scaling    Xft.dpi 144 and QT_SCALE_FACTOR=2 change nothing: the
#                      switched 1366x768 screens look exactly as with no
#                      scaling, control by control
#   fitted             a monitor without 1366x768 (tests/e2e/xorg-monitor.conf):
#                      no switch, the wide design fitted to 1920x1080, a whole
#                      game, Exit leaves 1920x1080 and deletes the file
#   unwritable-folder  started in a read-only folder: no switch, the design
#                      fitted, one line on stderr
#   numlock            NumLock off at start: on while the game runs, keypad
#                      digits judged right, off again after Exit
#   bottom-dock DOCK   an 80 px panel along the bottom of the switched 1366x768
#                      screen (DOCK, tests/e2e/bottom_dock.cpp): both screens
#                      fitted above it, every object inside the visible area and
#                      every text inked in screenshots, one line on stderr; the
#                      panel going while the challenge screen is open and coming
#                      while the welcome screen is; without it, every control
#                      back where it stands in a game started with no panel
set -uo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_session "$0" "$@"

game=$1
case_name=$2
[ -x "$game" ] || fail "no program at $game"

trap 'stop_game; [ -n "${mounted:-}" ] && umount "$mounted"; [ -n "${dock_pid:-}" ] && kill "$dock_pid"' EXIT
start_accessibility_bus
start_mode=$(current)

# The number of pixels where pictures $1 and $2 differ.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1; }
# The rectangle (WxH+X+Y) that holds every pixel where pictures $1 and $2 differ.
differing_area() { convert "$1" "$2" -compose difference -composite -threshold 0 -trim -format '%wx%h%X%Y' info:; }
# A picture of the whole screen as the pupil sees it, once the game has painted
# what it shows now: screenshots half a second apart until two in a row agree,
# so a picture taken in the middle of a repaint on a busy machine is not used.
screenshot() {
  local shot
  sleep 0.5
  import -window root "$1" || fail "no screenshot"
  for shot in 2 3 4 5 6; do
    sleep 0.5
    import -window root next.png || fail "no screenshot"
    [ "$(differing_pixels "$1" next.png)" = 0 ] && { rm next.png; return 0; }
    echo "note: screenshot $shot of $1 differs within $(differing_area "$1" next.png)" >&2
    mv next.png "$1"
  done
  fail "the screen did not settle for $1"
}
# With ZORVICK_E2E_KEEP=DIR, the screenshots are left in DIR/$1.
keep_pictures() { [ -z "${ZORVICK_E2E_KEEP:-}" ] || { mkdir -p "$ZORVICK_E2E_KEEP/$1" && cp ./*.png "$ZORVICK_E2E_KEEP/$1"; }; }

# Where every object of the welcome screen and of the challenge screen stands
# inside its window, as the accessibility tree reports it, and screenshots of
# both (PREFIX-welcome.png, PREFIX-challenge.png). Leaves the game on the
# welcome screen with the focus on the emblem.
layout_of_both_screens() {  # layout_of_both_screens PREFIX
  expect_focus image 徽标
  read_screen layout || fail "cannot read the welcome screen"
  screenshot "$1-welcome.png"
  press Tab; expect_focus 'push button' 进入
  press Return
  wait_for 5 windows_of_game_are 2 || fail "no challenge window"
  expect_focus 'push button' 开始
  read_screen layout || fail "cannot read the challenge screen"
  screenshot "$1-challenge.png"
  tab_to 'push button' 返回 4
  press Return
  wait_for 5 windows_of_game_are 1 || fail "the challenge window is still open after Back"
  expect_focus 'push button' 进入
  press shift+Tab; expect_focus image 徽标
}

exit_through_keyboard() {
  tab_to 'push button' 退出 4
  press Return
  expect_game_ends 5 0
  wait_for 5 screen_is "$start_mode" || fail "after Exit the screen is $(current), expected $start_mode"
  ok "Exit reached by keyboard; screen $start_mode"
}

# One game as a pupil plays it: sign in as Lina, Start, three right numbers
# typed with the keys given, a letter; then Back.
play_three() {  # play_three KEY1 KEY2 KEY3 ENTER
  press Tab Tab; expect_focus text 姓名
  xdotool type --delay 30 Lina
  press Return; expect_focus 'push button' 退出
  press shift+Tab shift+Tab; expect_focus 'push button' 进入
  press Return
  wait_for 5 windows_of_game_are 2 || fail "no challenge window"
  expect_focus 'push button' 开始
  press space "$1" "$4" "$2" "$4" "$3" "$4" x
  expect_screen shows '按了非数字键,挑战结束!'
  expect_screen beside 最好成绩 3
  ok "three numbers judged right"
  press Tab; expect_focus 'push button' 返回
  press Return
  wait_for 5 windows_of_game_are 1 || fail "the challenge window is still open after Back"
}

fitted_line() { grep -q 'design is fitted to the 1920x1080 screen' game.err; }

case "$case_name" in
  desktop-scaling)
    [ "$start_mode" = 1920x1080 ] || fail "this case wants a 1920x1080 screen"
    start_game
    wait_for 5 screen_is 1366x768 || fail "the screen is $(current), expected 1366x768"
    expect_maximized "$(game_windows "$game_pid")" 1366x768
    layout_of_both_screens unscaled >unscaled.txt
    exit_through_keyboard
    [ "$(grep -c . unscaled.txt)" -gt 40 ] || fail "too little on screen: $(cat unscaled.txt)"

    for scaling in Xft.dpi QT_SCALE_FACTOR; do
      if [ "$scaling" = Xft.dpi ]; then
        echo 'Xft.dpi: 144' | xrdb -merge
        start_game
      else
        echo 'Xft.dpi: 96' | xrdb -merge
        QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS='DUMMY0=2' start_game
      fi
      wait_for 5 screen_is 1366x768 || fail "$scaling: the screen is $(current), expected 1366x768"
      expect_maximized "$(game_windows "$game_pid")" 1366x768
      layout_of_both_screens scaled >scaled.txt
      diff unscaled.txt scaled.txt >&2 || fail "$scaling moved or resized controls (diff above)"
      for screen in welcome challenge; do
        differ=$(differing_pixels "unscaled-$screen.png" "scaled-$screen.png")
        [ "$differ" = 0 ] || { keep_pictures "$scaling"; fail "$scaling: $differ screen pixels of the $screen screen differ from the unscaled one, within $(differing_area "unscaled-$screen.png" "scaled-$screen.png")"; }
      done
      keep_pictures "$scaling"
      ok "$scaling: every control of both screens at its place and size"
      exit_through_keyboard
    done
    ;;

  fitted)
    start_game
    sleep 1
    screen_is 1920x1080 || fail "the screen changed to $(current) on a monitor without 1366x768"
    [ -e fenbianlv.txt ] || fail "no fenbianlv.txt"
    wait_for 3 fitted_line || { show_game_output; fail "no line on stderr about the fitted design"; }
    expect_maximized "$(game_windows "$game_pid")" 1920x1080
    [ -z "$(game_said 'client area')" ] || fail "fitted again to the client area: $(game_said 'client area')"
    # The title (240,24 859x79 in the design) scaled by 1920/1366.
    expect_screen place label Zorvick 337 34 1208 111 2
    expect_screen place 'push button' 退出 1406 630 187 56 2
    ok "the wide design fitted to 1920x1080"
    play_three 1 2 3 Return
    exit_through_keyboard
    [ ! -e fenbianlv.txt ] || fail "Exit left fenbianlv.txt"
    ;;

  unwritable-folder)
    mkdir ro && mount -t tmpfs -o ro,size=1m tmpfs ro || fail "cannot mount a read-only folder"
    mounted=$PWD/ro
    cd ro || fail "no read-only folder"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >../game.out 2>../game.err &
    game_pid=$!
    cd ..
    wait_for 15 windows_of_game_are 1 || { show_game_output; fail "no welcome window within 15 s"; }
    sleep 1
    screen_is 1920x1080 || fail "the screen changed to $(current) with no saved file"
    wait_for 3 fitted_line || { show_game_output; fail "no line on stderr about the fitted design"; }
    expect_screen place label Zorvick 337 34 1208 111 2
    ok "no switch without a saved file; the design fitted"
    exit_through_keyboard
    ;;

  numlock)
    numlock() { xset q | sed -n 's/.*Num Lock: *\([a-z]*\).*/\1/p'; }
    [ "$(numlock)" = off ] || xdotool key Num_Lock
    [ "$(numlock)" = off ] || fail "cannot turn NumLock off for the test"
    start_game
    wait_for 3 test "$(numlock)" = on || fail "NumLock is $(numlock) while the game runs"
    ok "NumLock on while the game runs"
    # The keypad's 1, 2 and 3 keys (KP_End, KP_Down, KP_Next without NumLock)
    # and its Enter.
    play_three KP_End KP_Down KP_Next KP_Enter
    exit_through_keyboard
    [ "$(numlock)" = off ] || fail "NumLock is $(numlock) after Exit"
    ok "NumLock off again after Exit"
    ;;

  bottom-dock)
    dock=${3:-}
    [ -x "$dock" ] || fail "no dock program at $dock"
    [ "$start_mode" = 1920x1080 ] || fail "this case wants a 1920x1080 screen"
    dock_height=80
    visible_height=$((768 - dock_height))
    dock_pid=
    dock_colour='srgb(176,48,143)'
    # The dock lies along the bottom of the 1366x768 screen.
    dock_in_place() {
      local id
      id=$(xdotool search --name '^zorvick test dock$' 2>/dev/null | head -n1)
      [ -n "$id" ] && xwininfo -id "$id" | grep -q "Absolute upper-left Y: *$visible_height\$" &&
        xwininfo -id "$id" | grep -q 'Width: 1366$'
    }
    start_dock() {
      "$dock" "$dock_height" >dock.out 2>&1 &
      dock_pid=$!
      wait_for 5 grep -q ready dock.out || fail "the dock did not show: $(cat dock.out)"
    }
    stop_dock() {
      kill -TERM "$dock_pid"
      wait "$dock_pid" 2>/dev/null
      dock_pid=
    }
    client_height() { xwininfo -id "$1" | sed -n 's/^ *Height: //p'; }
    # Screenshot $1 shows the dock over the bottom rows, and ink in the place of every
    # label and button that has a text (more than one colour where the accessibility
    # tree says it stands on the screen).
    expect_docked_picture() {
      local shot=$1 x y w h name colours
      [ "$(convert "$shot" -crop "1366x$dock_height+0+$visible_height" +repage -format '%k %[pixel:p{0,0}]' info:)" = "1 $dock_colour" ] ||
        fail "$shot: the bottom $dock_height rows are not all the dock's colour"
      read_screen dump >objects.txt || fail "cannot read the screen for $shot"
      sed -n "s/^\(label\|push button\) \('.\+'\|\".\+\"\) at \([0-9]*\),\([0-9]*\) \([0-9]*\)x\([0-9]*\).*/\3 \4 \5 \6 \2/p" \
        objects.txt >texts.txt
      [ "$(grep -c . texts.txt)" -gt 8 ] || fail "too few texts on screen for $shot: $(cat objects.txt)"
      while read -r x y w h name; do
        colours=$(convert "$shot" -crop "${w}x$h+$x+$y" +repage -format %k info:)
        [ "$colours" -gt 1 ] || fail "$shot: nothing of $name is seen at ${w}x$h+$x+$y"
      done <texts.txt
    }
    # Every object that layout $1 (read_screen layout) has by role and name stands in
    # layout $2 at a place it has in $1; more than 20 objects compared.
    same_places() {
      awk -F'|' 'NR == FNR { if ($2 != "") { known[$1 "|" $2] = 1; line[$0] = 1 }; next }
                 ($1 "|" $2) in known { n++; if (!($0 in line)) { print "moved: " $0; bad = 1 } }
                 END { if (n <= 20) { print "only " n " objects compared"; bad = 1 }; exit bad }' "$1" "$2" >&2
    }

    # The panel is there from the start: the game opens above it.
    start_dock
    start_game
    wait_for 5 screen_is 1366x768 || fail "the screen is $(current), expected 1366x768"
    wait_for 5 dock_in_place || fail "the dock did not follow the switch to 1366x768"
    expect_maximized "$(game_windows "$game_pid")" 1366x768
    expect_focus image 徽标
    expect_screen within 0 0 1366 "$visible_height"
    screenshot docked-welcome.png
    expect_docked_picture docked-welcome.png
    ok "the welcome screen above the dock, every text inside the visible area"
    press Tab; expect_focus 'push button' 进入
    press Return
    wait_for 5 windows_of_game_are 2 || fail "no challenge window"
    challenge_window=$(xdotool getwindowfocus)
    expect_focus 'push button' 开始
    # The first number is 1: 5 and Enter end the attempt with the screen's lowest text.
    press space 5 Return
    expect_screen shows '数字输入错误，挑战结束！'
    expect_screen within 0 0 1366 "$visible_height"
    screenshot docked-challenge.png
    expect_docked_picture docked-challenge.png
    ok "the challenge screen above the dock, its message inside the visible area"

    # The panel goes while the challenge screen is open: both screens as designed again.
    docked_height=$(client_height "$challenge_window")
    stop_dock
    wait_for 5 test "$(client_height "$challenge_window")" = $((docked_height + dock_height)) ||
      fail "the challenge window did not grow when the dock went"
    sleep 0.5
    read_screen layout >undocked-challenge.txt || fail "cannot read the challenge screen"
    screenshot undocked-challenge.png
    tab_to 'push button' 返回 4
    press Return
    wait_for 5 windows_of_game_are 1 || fail "the challenge window is still open after Back"
    read_screen layout >undocked-welcome.txt || fail "cannot read the welcome screen"
    # The panel comes while the welcome screen is shown.
    start_dock
    wait_for 5 dock_in_place || fail "the dock is not along the bottom"
    expect_screen within 0 0 1366 "$visible_height"
    ok "the welcome screen follows the dock coming"
    expect_said_once "client area is 1366x[0-9]+, smaller than the 1160x697 the design takes; the design is fitted to it"
    exit_through_keyboard
    stop_dock
    keep_pictures bottom-dock

    # The same game with no panel, for where everything stands as designed.
    start_game
    wait_for 5 screen_is 1366x768 || fail "the screen is $(current), expected 1366x768"
    expect_focus image 徽标
    read_screen layout >plain-welcome.txt || fail "cannot read the welcome screen"
    press Tab; expect_focus 'push button' 进入
    press Return
    wait_for 5 windows_of_game_are 2 || fail "no challenge window"
    expect_focus 'push button' 开始
    read_screen layout >plain-challenge.txt || fail "cannot read the challenge screen"
    [ -z "$(game_said 'fitted')" ] || fail "the design was fitted with no panel: $(game_said 'fitted')"
    diff plain-welcome.txt undocked-welcome.txt >&2 || fail "without the dock the welcome screen differs from its design (diff above)"
    same_places plain-challenge.txt undocked-challenge.txt ||
      fail "without the dock the challenge screen differs from its design (above)"
    ok "without the dock both screens as designed again"
    tab_to 'push button' 返回 4
    press Return
    wait_for 5 windows_of_game_are 1 || fail "the challenge window is still open after Back"
    exit_through_keyboard
    ;;

  *) fail "unknown case $case_name" ;;
esac
