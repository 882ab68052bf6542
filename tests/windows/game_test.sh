#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The whole game for Windows (the windows-cross build) under Wine on a virtual X
# server: Wine carries the display mode changes over to RandR and shows the
# windows as X windows, so the game is driven with the keyboard (xdotool) and
# checked with xrandr, the file system and screenshots. Each case in a fresh
# Wine prefix of its own.
#   game_test.sh LOADER GAME_DIR CASE [ARG]     (under scripts/with-xorg.sh)
# LOADER is Wine's (Debian: /usr/lib/wine/wine64); GAME_DIR holds zorvick.exe,
# zorvick-watchdog.exe and translations/. The game is copied into a folder of the
# test and started there by its relative name, so its saved file lies beside it.
# CASE:
#   start-second MODE  the window appears, the screen is in MODE, fenbianlv.txt
#                      holds the start mode; a second copy ends at once and
#                      changes nothing; Exit puts the start mode back and
#                      removes the file
#   killed             the game's Wine process killed: the watchdog puts the
#                      start mode back and removes the file; the next start
#                      runs (no lock is left behind)
#   watchdog-killed    the watchdog's Wine process killed: the game starts
#                      another, which puts the mode back when the game is killed
#   refresh-rate END   a 75 Hz desktop whose X server prefers the 60 Hz mode
#                      of the same size (tests/e2e/xorg-refresh.conf): after
#                      Exit (END exit) or the game's process killed (END
#                      killed, the watchdog's restore) the screen runs at 75 Hz
#                      again
#   play PIXELS        a whole game with the keyboard: name, Enter, Start, 1 to
#                      12 each with Enter, a wrong number; the verdict, the best
#                      score 12 and the grade 0 read from a screenshot by PIXELS
#                      (challenge_pixels of the Linux build); Play again, Back,
#                      Exit
#   stall PIXELS       the game stopped for 70 ms across the 2-second mark with
#                      a key typed meanwhile, three times: each key is judged
#                      before the tick, read from a screenshot by PIXELS
#   installer SETUP    SETUP /S installs for all users; the Start-menu entry
#                      starts the game in the user's own folder; uninstall.exe /S
#                      leaves nothing of the program behind
#   installer-upgrade SETUP
#                      SETUP /S over an older version installed in a folder of
#                      its own: the same folder, the new files, one entry in
#                      Apps & features. While the game runs from there, SETUP /S
#                      and uninstall.exe /S end with status 3 and a line on
#                      standard error, and change no file; SETUP without /S
#                      asks to end the game, and Retry after Exit installs.
#                      Then SETUP /S succeeds, and uninstall.exe /S too while a
#                      portable copy of the game runs from another folder
#   read-only          started from a read-only folder: no switch, and the line
#                      about the saved file that standard error gets is also in
#                      the log, %LOCALAPPDATA%\Zorvick\zorvick.log, with the time
#                      in front; no line advises a Debian package
#   file-held HOLDER   Exit while HOLDER (file_holder.exe) has fenbianlv.txt open
#                      without sharing writing or deletion, until 300 ms after
#                      the watchdog ended, when Exit removes the file: Exit
#                      waits for it, puts the mode back and removes the file
#   link MARKER        a click on a maker's link starts the Windows folder's
#                      explorer.exe with "Explorer <address>", never an
#                      Explorer.exe planted in the game's folder (MARKER, a
#                      program that records its command line, stands in for both)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
source "$here/../e2e/lib.sh"
# shellcheck source=SCRIPTDIR/wine.sh
source "$here/wine.sh"

loader=$1
game_source=$(cd "$2" && pwd) || fail "no folder $2"
case_name=$3
arg=${4:-}
[ -f "$game_source/zorvick.exe" ] && [ -f "$game_source/zorvick-watchdog.exe" ] ||
  fail "no zorvick.exe and zorvick-watchdog.exe in $game_source"

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvick-wine.XXXXXX")
read_only_mount=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  wine_stop
  [ -z "$read_only_mount" ] || umount "$read_only_mount" || umount -l "$read_only_mount"
  rm -rf "$work"
}
trap cleanup EXIT
wine_prefix "$loader" "$work"

start_mode=$(current)
start_size="${start_mode/x/,}"
if (( 4 * ${start_mode#*x} < 3 * ${start_mode%x*} )); then game_mode=1366x768; else game_mode=1024x768; fi
game_logs=$work

# The pids of this prefix's Windows processes running program $1 (zorvick.exe or
# zorvick-watchdog.exe): Wine names a process after its program file.
wine_pids() {
  local pid
  for pid in $(pgrep -f -- "$1"); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qiE "(^|[\\/ ])$1( |$)" && echo "$pid"
  done
}
watchdogs() { wine_pids zorvick-watchdog.exe; }
watchdog_runs() { [ -n "$(watchdogs)" ]; }
no_watchdog() { [ -z "$(watchdogs)" ]; }

# Copies the game into folder $1 (default: the test's folder "game").
copy_game() {
  local dir=${1:-$work/game}
  mkdir -p "$dir"
  cp -r "$game_source/zorvick.exe" "$game_source/zorvick-watchdog.exe" "$dir/"
  [ ! -d "$game_source/translations" ] || cp -r "$game_source/translations" "$dir/"
}

# Starts zorvick.exe from its own folder $1 (default: a copy in the test's folder),
# by its relative name, and waits for its welcome window.
start_wine_game() {
  game_dir=${1:-$work/game}
  [ -d "$game_dir" ] || copy_game "$game_dir"
  (cd "$game_dir" && exec "$wine" zorvick.exe >"$(game_out)" 2>"$(game_err)") &
  game_pid=$!
  wait_for 30 windows_of_game_are 1 || { show_game_output; fail "no welcome window within 30 s"; }
  welcome_window=$(game_windows "$game_pid")
}

# What every start leaves: the screen in the game's mode, the saved file in the
# game's folder, the watchdog, the welcome window with the keyboard.
expect_started() {
  wait_for 10 screen_is "$game_mode" || { show_game_output; fail "the screen is $(current), expected $game_mode"; }
  ok "the screen switched from $start_mode to $game_mode"
  (cd "$game_dir" && expect_saved_file "$start_size\r\n\r\n")
  ok "fenbianlv.txt in the folder the game started in holds $start_size CR LF CR LF"
  wait_for 5 watchdog_runs || fail "no zorvick-watchdog.exe runs beside the game"
  expect_keyboard_in "$welcome_window"
  # ITaskbarList::DeleteTab, which Wine passes on to the window manager.
  wait_for 3 eval '[[ $(xprop -id "$welcome_window" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]]' ||
    fail "the welcome window is not kept off the task bar"
  ok "the welcome window $welcome_window has the keyboard and is kept off the task bar"
}

# From the focus at show (the emblem): Tab to Enter, the name box, Exit; Enter.
exit_through_keyboard() {
  press Tab Tab Tab Return
}

# The display back in the start mode, the saved file gone, nothing left running.
expect_restored() {  # expect_restored WHAT
  wait_for 10 screen_is "$start_mode" || fail "after $1 the screen is $(current), expected $start_mode"
  wait_for 5 eval '[ ! -e "$game_dir/fenbianlv.txt" ]' || fail "after $1 fenbianlv.txt is still there"
  wait_for 5 no_watchdog || fail "after $1 a watchdog still runs: $(watchdogs)"
  sleep 0.5
  screen_is "$start_mode" || fail "the screen changed to $(current) after $1"
  ok "after $1: screen $start_mode, fenbianlv.txt gone, no watchdog"
}

# see NAME WANT CHECK...: a root-window screenshot read by challenge_pixels ($pixels), which
# draws each control as the Linux build of the game draws it. The Windows build's glyphs
# fall otherwise, so the texts that matter are read (~): each is the candidate whose
# drawing differs least from the screen. WANT lists what they must read,
# "Label6=12|Label3=0". A screen that stays as it is gets up to 6 screenshots on a busy
# machine.
read_of() { sed -n "s/^$2=\(.*\) ([0-9]* inked.*/\1/p" "$1.txt"; }  # read_of NAME LABEL
reads_are() {
  local pair
  IFS='|' read -ra pairs <<<"$2"
  for pair in "${pairs[@]}"; do
    [ "$(read_of "$1" "${pair%%=*}")" = "${pair#*=}" ] || return 1
  done
}
see() {
  local name=$1 want=$2 try
  shift 2
  for try in $(seq 6); do
    [ "$try" = 1 ] || sleep 0.5
    import -window root "$name.png" || fail "no screenshot"
    if ZORVICK_PIXELS_SAVE=$work/$name-controls "$pixels" "$name.png" "$origin" wide design --drawn-elsewhere \
         "$@" >"$name.txt" 2>"$name.err" && reads_are "$name" "$want"; then
      ok "$name: $(sed 's/ ([0-9]* inked.*//' "$name.txt" | tr '\n' ' ')"
      return 0
    fi
  done
  cat "$name.txt" "$name.err" >&2
  [ -z "${ZORVICK_E2E_KEEP:-}" ] || { mkdir -p "$ZORVICK_E2E_KEEP" && cp -r "$name.png" "$name-controls" "$ZORVICK_E2E_KEEP"; }
  fail "the screen after '$name' does not show $want"
}

# The challenge screen opened as Lina, to be read with the screen reader $1.
open_challenge_for_pixels() {
  pixels=$1
  [ -x "$pixels" ] || fail "no screen reader at $pixels"
  [ "$game_mode" = 1366x768 ] || fail "the case wants a wide screen, the screen is $start_mode"
  start_wine_game
  expect_started
  open_challenge_as_lina 10
  cd "$work" || fail "no folder $work"
}

case "$case_name" in
  start-second)
    [ "$game_mode" = "$arg" ] || fail "a $start_mode screen should give $game_mode, the test expects $arg"
    start_wine_game
    expect_started
    before=$(stat -c '%s %Y' "$game_dir/fenbianlv.txt"; hex_of_file "$game_dir/fenbianlv.txt")
    sleep 1 # a rewrite would show in the time stamp
    (cd "$game_dir" && exec "$wine" zorvick.exe >"$work/second.out" 2>"$work/second.err") &
    second_pid=$!
    expect_second_copy_ends "$second_pid" 10
    [ "$(stat -c '%s %Y' "$game_dir/fenbianlv.txt"; hex_of_file "$game_dir/fenbianlv.txt")" = "$before" ] ||
      fail "the second copy touched fenbianlv.txt"
    screen_is "$game_mode" || fail "the second copy changed the screen to $(current)"
    [ "$(game_windows | wc -l)" = 1 ] || fail "$(game_windows | wc -l) Zorvick windows, expected 1"
    [ "$(watchdogs | wc -l)" = 1 ] || fail "watchdogs running: $(watchdogs | wc -l), expected 1"
    alive "$game_pid" || fail "the first copy ended"
    ok "file, screen and windows untouched; the first copy runs on"
    # Wine 8.0 moves the X keyboard focus for no foreground change that another process
    # asks for (it has no _NET_ACTIVE_WINDOW request yet), so that the window comes
    # forward is checked on X11 (e2e_game_second_copy) and on a real PC only.
    exit_through_keyboard
    expect_game_ends 10 0
    expect_restored Exit
    ;;

  killed)
    start_wine_game
    expect_started
    kill -KILL "$game_pid"
    expect_game_ends 5 137
    expect_restored "the game's process was killed"
    # The killed copy's single-copy lock died with it: the next start runs.
    [ -z "$(find "$WINEPREFIX" -name zorvick.lock 2>/dev/null)" ] || fail "a lock file was left in the profile"
    start_wine_game
    expect_started
    exit_through_keyboard
    expect_game_ends 10 0
    expect_restored "Exit of the next run"
    ;;

  watchdog-killed)
    start_wine_game
    expect_started
    first=$(watchdogs)
    kill -KILL "$first"
    replaced() { local now; now=$(watchdogs); [ -n "$now" ] && [ "$now" != "$first" ]; }
    wait_for 10 replaced || { show_game_output; fail "no new watchdog after $first was killed"; }
    screen_is "$game_mode" || fail "the screen changed to $(current) while the game runs"
    ok "watchdog $(watchdogs) took the place of $first"
    kill -KILL "$game_pid"
    expect_game_ends 5 137
    expect_restored "the game's process was killed"
    ;;

  refresh-rate)
    desktop='1920x1080_75 75.00'
    xrandr --output DUMMY0 --mode 1920x1080_75 || fail "cannot set 1920x1080 at 75 Hz (xorg-refresh.conf)"
    wait_for 5 rate_is "$desktop" || fail "the screen shows $(current_rate), not 1920x1080 at 75 Hz"
    "$wineserver" -w # Wine's next programs see the new mode
    start_wine_game
    expect_started
    case "$arg" in
      exit) exit_through_keyboard; expect_game_ends 10 0; expect_restored Exit ;;
      killed) kill -KILL "$game_pid"; expect_game_ends 5 137; expect_restored "the game's process was killed" ;;
      *) fail "unknown ending $arg" ;;
    esac
    rate_is "$desktop" || { show_game_output; fail "after $arg the screen shows $(current_rate), not $desktop"; }
    ! game_said 'no longer lists|refused' >/dev/null || { show_game_output; fail "after $arg: a fallback was said"; }
    ok "after $arg: 1920x1080 at 75 Hz again"
    ;;

  play)
    open_challenge_for_pixels "$arg"
    [[ $(xprop -id "$window" _NET_WM_STATE) != *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
      fail "the challenge window is kept off the task bar too"
    see load 'Label1=|Label9=' Label8=Lina Label6= Label3= Label1~ending Label9~mark
    # Start, 1 to 12 each with Enter, then 14 and Enter: a wrong number.
    keys=(space)
    for n in $(seq 1 12); do keys+=($(echo "$n" | sed 's/./& /g') Return); done
    xdotool key --delay 30 "${keys[@]}" 1 4 Return
    sleep 0.5
    see verdict "Label1=数字输入错误，挑战结束！|Label9=×|Label6=12|Label3=0" \
      Label8=Lina 'Label4= 12' Label1~ending Label9~mark Label6~seconds Label3~seconds
    # Play again (it has the focus): a fresh attempt that keeps the best score.
    press Return
    sleep 0.5
    see again 'Label1=|Label9=|Label6=12|Label3=0' Label4= Label1~ending Label9~mark Label6~seconds Label3~seconds
    # Back (Shift+Tab from Start), then Exit on the welcome screen. Back acts on Enter's
    # press; the release goes to the window that has the keyboard then, as on Windows.
    press shift+Tab
    xdotool keydown Return
    wait_for 5 windows_of_game_are 1 || fail "the challenge window is still open after Back"
    ok "Back: the welcome screen alone"
    # Wine hides the challenge window without handing the X keyboard focus on, and
    # openbox then focuses no window: the pupil's click on the welcome window,
    # here through the window manager. Until a window of Wine's sees Enter come up,
    # Wine takes the next Enter for the held key repeating.
    if ! wait_for 2 has_keyboard "$welcome_window"; then
      echo "note: the welcome window got no keyboard focus from Wine after Back; activated"
      xdotool windowactivate --sync "$welcome_window" 2>/dev/null
      expect_keyboard_in "$welcome_window"
    fi
    xdotool keyup Return
    # The focus is back on Enter: Tab, Tab to Exit.
    press Tab Tab Return
    expect_game_ends 10 0
    expect_restored Exit
    ;;

  stall)
    open_challenge_for_pixels "$arg"
    game_process=$(wine_pids zorvick.exe)
    [ "$(wc -w <<<"$game_process")" = 1 ] || fail "zorvick.exe is not one process: '$game_process'"
    # Start and 1, then three times: the game stopped for 70 ms across the 2-second mark
    # with the next number's digit typed meanwhile, then its Enter. Each key typed in
    # time is judged before the tick; a wrong number then ends the attempt with 4 right.
    xdotool key space 1 Return
    for n in 2 3 4; do
      mark=$(now_ms)
      sleep_until "$mark" 1950
      kill -STOP "$game_process"
      sleep_until "$mark" 1975
      xdotool key "$n"
      sleep_until "$mark" 2020
      kill -CONT "$game_process"
      stalled=$(($(now_ms) - mark))
      ((stalled < 2100)) || fail "the short stall before $n lasted until $stalled ms; the machine is too slow for it"
      sleep 0.2
      xdotool key Return
    done
    xdotool key 9 Return
    sleep 0.5
    see stall "Label1=数字输入错误，挑战结束！|Label6=4" Label8=Lina 'Label4= 4' Label1~ending Label9~mark Label6~seconds
    ;;

  installer)
    setup=$arg
    [ -f "$setup" ] || fail "no installer $setup (scripts/build-windows.sh makes it)"
    cp "$setup" "$work/setup.exe"
    (cd "$work" && "$wine" setup.exe /S) || fail "the silent install failed"
    "$wineserver" -w
    drive_c=$WINEPREFIX/drive_c
    install_dir="$drive_c/Program Files/Zorvick"
    for file in zorvick.exe zorvick-watchdog.exe uninstall.exe LICENSE.txt README.txt translations/qtbase_zh_CN.qm; do
      [ -f "$install_dir/$file" ] || fail "the install left no $file in Program Files\\Zorvick"
    done
    ok "installed in Program Files\\Zorvick: $(cd "$install_dir" && find . -type f | sort | tr '\n' ' ')"
    menu_name='Zorvick 数字输入挑战'
    link_windows="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$menu_name.lnk"
    link="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$menu_name.lnk"
    [ -f "$link" ] || fail "no Start-menu entry for all users: $(ls "$(dirname "$link")")"
    uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvick'
    (cd "$work" && "$wine" reg export "$uninstall_key" uninstall.reg >/dev/null 2>&1) ||
      fail "no uninstall entry in the registry"
    entry=$(iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg" | tr -d '\r')
    for line in "\"DisplayName\"=\"$menu_name\"" '"UninstallString"="\"C:\\Program Files\\Zorvick\\uninstall.exe\""' \
                '"QuietUninstallString"="\"C:\\Program Files\\Zorvick\\uninstall.exe\" /S"'; do
      grep -qxF "$line" <<<"$entry" || fail "the uninstall entry lacks $line: $entry"
    done
    ok "the Start-menu entry '$menu_name' and the entry of Apps & features are there"

    # The Start-menu entry starts the game in the user's own folder, which
    # Wine's %USERPROFILE% is.
    (cd "$work" && LC_ALL=C.UTF-8 "$wine" start "$link_windows") || fail "the Start-menu entry did not start"
    wait_for 30 eval '[ "$(game_windows | wc -l)" = 1 ]' || fail "no welcome window from the Start-menu entry"
    game_pid=
    # game_pid is no child of this shell here: only looked at, never waited for.
    started_pid=$(wine_pids zorvick.exe)
    [ "$(wc -w <<<"$started_pid")" = 1 ] || fail "zorvick.exe processes: '$started_pid'"
    welcome_window=$(game_windows)
    game_dir="$drive_c/users/$(id -un)"
    expect_started
    [ ! -e "$install_dir/fenbianlv.txt" ] || fail "the game wrote into Program Files"
    exit_through_keyboard
    wait_for 10 gone "$started_pid" || fail "the game did not end after Exit"
    expect_restored Exit

    (cd "$work" && "$wine" 'C:\Program Files\Zorvick\uninstall.exe' /S) || fail "the silent uninstall failed"
    # uninstall.exe itself goes when a copy of it in the temporary folder can delete it.
    "$wineserver" -w
    [ ! -e "$install_dir" ] || fail "the uninstall left $(cd "$install_dir" && find . | tr '\n' ' ')"
    [ ! -e "$link" ] || fail "the uninstall left the Start-menu entry"
    (cd "$work" && "$wine" reg query "$uninstall_key" >/dev/null 2>&1) && fail "the uninstall left its registry entry"
    ok "the silent uninstall left no program file, menu entry or registry entry"
    ;;

  installer-upgrade)
    setup=$arg
    [ -f "$setup" ] || fail "no installer $setup (scripts/build-windows.sh makes it)"
    command -v makensis >/dev/null || skip "makensis is missing (Debian package nsis)"
    packaging=$(cd "$here/../../packaging/windows" && pwd)
    version=${setup##*/zorvick-}
    version=${version%-setup.exe}
    # What the installer carries: the folder of the portable zip and the uninstaller.
    stage=$(dirname "$setup")/zorvick-$version
    new_uninstaller=$(dirname "$setup")/uninstall.exe
    [ -f "$stage/zorvick.exe" ] && [ -f "$new_uninstaller" ] || fail "no $stage or $new_uninstaller beside $setup"
    cp "$setup" "$work/setup.exe"
    drive_c=$WINEPREFIX/drive_c
    install_dir=$drive_c/Games/Zorvick
    install_windows='C:\Games\Zorvick'
    uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvick'
    menu_link="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zorvick 数字输入挑战.lnk"
    # The registry's entries in Apps & features (all of them, or the game's).
    uninstall_entries() {
      (cd "$work" && "$wine" reg export "${1:-${uninstall_key%\\Zorvick}}" entries.reg /y </dev/null >/dev/null 2>&1) &&
        iconv -f UTF-16 -t UTF-8 "$work/entries.reg" | tr -d '\r'
    }
    # Each file of the installation with its inode, size and change time: any
    # file written, replaced, added or removed changes the list.
    snapshot() { (cd "$install_dir" && find . -type f -printf '%p %i %s %C@\n' | sort); }
    expect_new_files() {  # expect_new_files WHEN
      local file
      for file in zorvick.exe zorvick-watchdog.exe LICENSE.txt README.txt translations/qtbase_zh_CN.qm; do
        cmp -s "$stage/$file" "$install_dir/$file" || fail "$1, $file is not the one of $version"
      done
      cmp -s "$new_uninstaller" "$install_dir/uninstall.exe" || fail "$1, uninstall.exe is not the one of $version"
      [ ! -e "$drive_c/Program Files/Zorvick" ] || fail "$1, there is a second copy in Program Files"
      local entries
      entries=$(uninstall_entries) || fail "$1, the registry has no entries of Apps & features"
      [ "$(grep -c '^"DisplayName"="Zorvick' <<<"$entries")" = 1 ] ||
        fail "$1, Apps & features has $(grep -c '^"DisplayName"="Zorvick' <<<"$entries") entries of the game"
      entries=$(uninstall_entries "$uninstall_key") || fail "$1, the game has no entry in Apps & features"
      for line in "\"DisplayVersion\"=\"$version\"" "\"InstallLocation\"=\"${install_windows//\\/\\\\}\"" \
                  "\"QuietUninstallString\"=\"\\\"${install_windows//\\/\\\\}\\\\uninstall.exe\\\" /S\""; do
        grep -qxF "$line" <<<"$entries" || fail "$1, the entry lacks $line: $entries"
      done
      # The link's text holds its target in UTF-16; without the zero bytes, as ASCII.
      tr -d '\0' <"$menu_link" | grep -qaF "$install_windows\\zorvick.exe" ||
        fail "$1, the Start-menu entry does not start $install_windows\\zorvick.exe"
    }
    # run_windows_program OUT PROGRAM ARGS...: runs it, its standard error in OUT, and gives its status.
    run_windows_program() {
      local err=$1
      shift
      (cd "$work" && "$wine" "$@" 2>"$err")
    }

    # An older version, 0.9.0, from the same scripts with stand-in files, in a
    # folder of the teacher's choice.
    mkdir -p "$work/old/translations"
    for file in zorvick.exe zorvick-watchdog.exe LICENSE.txt README.txt translations/qtbase_zh_CN.qm; do
      echo "0.9.0 $file" >"$work/old/$file"
    done
    makensis -V2 -DVERSION=0.9.0 -DOUTFILE="$work/old-uninstall.exe" "$packaging/uninstall.nsi" >"$work/makensis.log" &&
      makensis -V2 -DVERSION=0.9.0 -DSTAGE="$work/old" -DUNINSTALLER="$work/old-uninstall.exe" \
        -DOUTFILE="$work/old-setup.exe" "$packaging/zorvick.nsi" >>"$work/makensis.log" ||
      { cat "$work/makensis.log" >&2; fail "makensis could not make version 0.9.0"; }
    run_windows_program "$work/old.err" old-setup.exe /S "/D=$install_windows" || fail "version 0.9.0 did not install"
    "$wineserver" -w
    [ "$(cat "$install_dir/zorvick.exe")" = "0.9.0 zorvick.exe" ] || fail "version 0.9.0 is not in $install_windows"

    # The upgrade, told no folder.
    run_windows_program "$work/upgrade.err" setup.exe /S || fail "the upgrade failed: $(cat "$work/upgrade.err")"
    "$wineserver" -w
    expect_new_files "after the upgrade"
    ok "the upgrade replaced 0.9.0 in $install_windows; one entry in Apps & features, of $version"

    # The game, started from the installation in the pupil's folder.
    game_dir=$work/pupil
    mkdir -p "$game_dir"
    (cd "$game_dir" && exec "$wine" "$install_windows\\zorvick.exe" >"$(game_out)" 2>"$(game_err)") &
    game_pid=$!
    wait_for 30 windows_of_game_are 1 || { show_game_output; fail "no welcome window within 30 s"; }
    welcome_window=$(game_windows "$game_pid")
    expect_started
    installed=$(snapshot)
    entry=$(uninstall_entries "$uninstall_key")

    # expect_refused WHAT ERR STATUS: the run ended with status 3, said why in
    # one line of ERR and changed nothing.
    expect_refused() {
      [ "$3" = 3 ] || fail "$1 while the game runs ended with status $3, expected 3: $(cat "$2")"
      local said
      said=$(tr -d '\r' <"$2")
      [ "$(wc -l <"$2")" = 1 ] && [[ $said == *": nothing was "*", as the game runs: "*" in $install_windows. "* ]] &&
        [[ $said =~ [:,]\ zorvick\.exe\ \(pid\ [0-9]+\) ]] && [[ $said =~ [:,]\ zorvick-watchdog\.exe\ \(pid\ [0-9]+\) ]] ||
        fail "$1 while the game runs said: $said"
      [ "$(snapshot)" = "$installed" ] || fail "$1 while the game runs changed files: $(diff <(echo "$installed") <(snapshot))"
      [ "$(uninstall_entries "$uninstall_key")" = "$entry" ] || fail "$1 while the game runs changed the entry"
      [ -f "$menu_link" ] || fail "$1 while the game runs removed the Start-menu entry"
      alive "$game_pid" || fail "the game ended during $1"
      ok "$1 while the game runs: status 3, nothing changed; it said: $said"
    }
    run_windows_program "$work/setup.err" setup.exe /S
    expect_refused "setup.exe /S" "$work/setup.err" $?
    run_windows_program "$work/uninstall.err" "$install_windows\\uninstall.exe" /S
    expect_refused "uninstall.exe /S" "$work/uninstall.err" $?

    # Without /S: the licence (Enter agrees), no folder to choose for an
    # upgrade, then the question to end the game.
    (cd "$work" && exec "$wine" setup.exe >"$work/interactive.out" 2>"$work/interactive.err") &
    setup_pid=$!
    setup_window() { xdotool search --all --onlyvisible --pid "$setup_pid" --name "^Zorvick 数字输入挑战 安装$1\$" 2>/dev/null; }
    wait_for 30 eval '[ -n "$(setup_window ": 许可证协议")" ]' || fail "the installer shows no licence page"
    xdotool windowactivate --sync "$(setup_window ": 许可证协议")" key Return
    wait_for 30 eval '[ -n "$(setup_window "")" ]' || fail "the installer asks nothing while the game runs"
    question=$(setup_window "")
    [ -n "$(setup_window ": 正在安装")" ] || fail "the question does not come from the installing page"
    [ "$(snapshot)" = "$installed" ] || fail "the installer changed files before asking"
    ok "the installer asks to end the game, having changed nothing"
    xdotool windowactivate --sync "$welcome_window"
    expect_keyboard_in "$welcome_window"
    exit_through_keyboard
    expect_game_ends 10 0
    expect_restored Exit
    alive "$setup_pid" || fail "the installer ended while it asked"
    # Retry, the question's first button.
    xdotool windowactivate --sync "$question" key Return
    wait_for 60 eval '[ -n "$(setup_window ": 已完成")" ]' || fail "the install did not finish after Retry"
    xdotool windowactivate --sync "$(setup_window ": 已完成")" key Return
    wait_for 10 gone "$setup_pid" || fail "the installer did not end after Close"
    wait "$setup_pid" || fail "the installer ended with status $? after Retry"
    [ "$(snapshot)" != "$installed" ] || fail "Retry installed no file"
    expect_new_files "after Retry"
    ok "after Exit, Retry installed $version"

    run_windows_program "$work/again.err" setup.exe /S || fail "setup.exe /S failed after the game ended: $(cat "$work/again.err")"
    "$wineserver" -w
    expect_new_files "after installing again"
    ok "setup.exe /S after the game ended: status 0, the same folder, one entry"

    # A portable copy running from another folder is no reason to stop.
    start_wine_game
    expect_started
    run_windows_program "$work/remove.err" "$install_windows\\uninstall.exe" /S ||
      fail "uninstall.exe /S failed while a portable copy runs: $(cat "$work/remove.err")"
    wait_for 30 eval '[ ! -e "$install_dir" ]' || fail "the uninstall left $(cd "$install_dir" && find . | tr '\n' ' ')"
    [ ! -e "$menu_link" ] || fail "the uninstall left the Start-menu entry"
    ! uninstall_entries "$uninstall_key" >/dev/null || fail "the uninstall left its entry in Apps & features"
    ok "uninstall.exe /S while a portable copy runs elsewhere: status 0, nothing left"
    exit_through_keyboard
    expect_game_ends 10 0
    expect_restored Exit
    ;;

  read-only)
    # Root writes into any folder but a read-only file system: a tmpfs of the
    # test's own, made read-only once the game is in it.
    read_only_mount=$work/ro
    mkdir -p "$read_only_mount"
    mount -t tmpfs -o size=512m tmpfs "$read_only_mount" || { read_only_mount=; fail "cannot mount a tmpfs"; }
    copy_game "$read_only_mount"
    mount -o remount,ro "$read_only_mount" || fail "cannot make the folder read-only"
    start_wine_game "$read_only_mount"
    sleep 1
    screen_is "$start_mode" || fail "in a read-only folder the screen switched to $(current)"
    [ ! -e "$read_only_mount/fenbianlv.txt" ] || fail "a fenbianlv.txt appeared in the read-only folder"
    folder=$("$wine" winepath -w "$read_only_mount" 2>/dev/null | tr -d '\r')
    said=$(tr -d '\r' <"$(game_err)" | grep -F "zorvick: cannot write fenbianlv.txt in $folder (" |
             grep -F "); the display mode is not changed")
    [ "$(wc -l <<<"$said")" = 1 ] && [ -n "$said" ] ||
      { show_game_output; fail "standard error does not say once that fenbianlv.txt cannot be written in $folder"; }
    ok "standard error: $said"
    log=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Zorvick/zorvick.log
    [ -f "$log" ] || fail "no log at $log"
    [ "$(head -c 3 "$log" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the log does not begin with a UTF-8 mark"
    # Each line: the local time, then what standard error got.
    logged() { sed '1s/^\xef\xbb\xbf//' "$log" | tr -d '\r' |
                 sed -n 's/^[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\} [0-9]\{2\}:[0-9]\{2\}:[0-9]\{2\} //p'; }
    logged | grep -qxF "$said" || { cat "$log" >&2; fail "the log lacks the line about fenbianlv.txt"; }
    ok "the log C:\\users\\$(id -un)\\AppData\\Local\\Zorvick\\zorvick.log holds it with its time"
    ! grep -qi debian "$(game_err)" "$log" || fail "a line advises a Debian package: $(grep -hi debian "$(game_err)" "$log")"
    expect_keyboard_in "$welcome_window"
    exit_through_keyboard
    expect_game_ends 10 0
    screen_is "$start_mode" || fail "after Exit the screen is $(current)"
    ok "Exit: the screen is still $start_mode"
    ;;

  file-held)
    holder=$arg
    [ -f "$holder" ] || fail "no file holder program $holder"
    start_wine_game
    expect_started
    # To Exit first, so that its Enter comes at once once the file is held.
    press Tab Tab Tab
    (cd "$game_dir" && exec "$wine" "$holder" fenbianlv.txt "$work/held.txt" 300 >"$work/holder.out" 2>&1) &
    holder_pid=$!
    wait_for 20 eval '[ -s "$work/held.txt" ]' || { cat "$work/holder.out" >&2; fail "the holder did not open fenbianlv.txt"; }
    ok "another program holds fenbianlv.txt: $(cat "$work/held.txt")"
    press Return
    expect_game_ends 10 0
    holder_status=0
    wait "$holder_pid" || holder_status=$?
    [ "$holder_status" = 0 ] || { cat "$work/holder.out" >&2; fail "the holder ended with status $holder_status"; }
    released=$(tail -n 1 "$work/held.txt")
    [ "$released" = "released, the file still there" ] ||
      fail "the holder did not hold the file until Exit removed it: $released"
    ok "it let go 300 ms after Exit ended the watchdog: $released"
    expect_restored "Exit while another program held fenbianlv.txt"
    ;;

  link)
    marker=$arg
    [ -f "$marker" ] || fail "no marker program $marker"
    # Windows looks for a program named without its folder in the starting
    # program's folder and in the current one first, both of which a pupil may
    # write to.
    copy_game
    cp "$marker" "$work/game/Explorer.exe"
    start_wine_game
    expect_started
    # The Windows folder's explorer.exe gives way to the marker too, so the
    # link opens no browser here and its command line can be read. A new file:
    # Wine's own Explorer runs on from the old one.
    windows_explorer=$WINEPREFIX/drive_c/windows/explorer.exe
    cp --remove-destination "$marker" "$windows_explorer"
    # Label1, the first link, at (656, 624) in the wide design, 333 x 33.
    origin=$(xwininfo -id "$welcome_window" |
               awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}')
    xdotool mousemove --sync $((${origin%,*} + 676)) $((${origin#*,} + 640)) click 1
    planted=$work/game/Explorer.exe
    wait_for 10 eval '[ -f "$windows_explorer.ran" ] || [ -f "$planted.ran" ]' ||
      { show_game_output; fail "the link started no Explorer"; }
    [ ! -e "$planted.ran" ] || fail "the link started the Explorer.exe planted beside the game: $(cat "$planted.ran")"
    ran=$(cat "$windows_explorer.ran")
    [ "$ran" = "Explorer https://www.zxx.edu.cn/" ] || fail "explorer.exe was started as '$ran'"
    ok "the link started C:\\windows\\explorer.exe as '$ran'; the planted Explorer.exe did not run"
    ! grep -q 'could not open' "$(game_err)" || fail "the game said: $(cat "$(game_err)")"
    expect_keyboard_in "$welcome_window"
    exit_through_keyboard
    expect_game_ends 10 0
    expect_restored Exit
    ;;

  *) fail "unknown case $case_name" ;;
esac
