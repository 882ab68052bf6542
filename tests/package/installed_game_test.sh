#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The game of an unpacked package, started the way a desktop menu starts it:
# `gio launch` on its installed menu entry, with the installation's bin folder
# on PATH. It must run the installed program, start the installed watchdog
# (found in libexec from the program's own folder, though the installation
# lies under a scratch root and not under /usr), switch the display, show its
# maximized welcome window, and Exit must put the display mode back.
#   installed_game_test.sh ROOT      (run under scripts/with-xorg.sh)
set -uo pipefail
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
e2e_session "$0" "$@"

root=$(realpath "$1")
desktop=$root/usr/share/applications/io.github.zorvick.zorvick.desktop
installed_game=$root/usr/bin/zorvick
installed_watchdog=$root/usr/libexec/zorvick/zorvick-watchdog
[ -f "$desktop" ] || fail "no menu entry at $desktop"
[ -x "$installed_game" ] || fail "no program at $installed_game"
[ -e /usr/bin/zorvick ] && fail "a zorvick is installed in /usr/bin; this test needs it absent"
export PATH="$root/usr/bin:$PATH"

trap stop_game EXIT
start_accessibility_bus
start_mode=$(current)

# The menu's launcher does not wait for the program: find it among the
# processes of this test.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 gio launch "$desktop" >game.out 2>game.err ||
  { show_game_output; fail "gio launch failed on $desktop"; }
find_game() {
  local pid
  for pid in $(marked_pids "$ZORVICK_E2E_RUN"); do
    [ "$(program_of "$pid")" = zorvick ] && { game_pid=$pid; return 0; }
  done
  return 1
}
wait_for 10 find_game || { show_game_output; fail "no zorvick process after gio launch"; }
[ "$(readlink "/proc/$game_pid/exe")" = "$installed_game" ] ||
  fail "the menu entry started $(readlink "/proc/$game_pid/exe"), not $installed_game"
ok "the menu entry's Exec line started $installed_game"

wait_for 15 windows_of_game_are 1 || { show_game_output; fail "no welcome window within 15 s"; }
welcome_window=$(game_windows "$game_pid")
wait_for 5 screen_is 1366x768 || fail "the screen is $(current), expected 1366x768"
expect_maximized "$welcome_window" 1366x768
ok "welcome window shown maximized; screen switched from $start_mode to 1366x768"
# The desktop ties the window to its menu entry (name, icon) through its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "the menu entry names no StartupWMClass"
xprop -id "$welcome_window" WM_CLASS | grep -q ", \"$wm_class\"\$" ||
  fail "the window's class is $(xprop -id "$welcome_window" WM_CLASS), the menu entry expects $wm_class"
ok "the window's class $wm_class matches the menu entry"

for child in $(pgrep -P "$game_pid"); do
  [ "$(program_of "$child")" = zorvick-watchdog ] && watchdog_pid=$child
done
[ -n "$watchdog_pid" ] || { show_game_output; fail "the installed game runs no watchdog"; }
[ "$(readlink "/proc/$watchdog_pid/exe")" = "$installed_watchdog" ] ||
  fail "the watchdog runs $(readlink "/proc/$watchdog_pid/exe"), not $installed_watchdog"
ok "its watchdog runs from $installed_watchdog"
[ -f fenbianlv.txt ] || fail "no fenbianlv.txt in the folder the game was started in"

# Exit, through the keyboard as on every start: emblem, Enter, name, Exit.
expect_keyboard_in "$welcome_window"
expect_focus image 徽标
press Tab Tab Tab
expect_focus 'push button' 退出
press Return
wait_for 5 gone "$game_pid" || fail "the game did not end within 5 s of Exit"
game_pid=
wait_for 5 screen_is "$start_mode" || fail "after Exit the screen is $(current), expected $start_mode"
[ ! -e fenbianlv.txt ] || fail "Exit left fenbianlv.txt"
expect_watchdog_gone 2
ok "after Exit: screen $start_mode again, fenbianlv.txt gone, no watchdog left"
