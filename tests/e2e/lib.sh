# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Helpers for the end-to-end tests of the whole program on a virtual X server
# (scripts/with-xorg.sh). Sourced by the test scripts; needs bash, xrandr,
# xdotool, xprop, xwininfo, gdbus, dbus-run-session, at-spi2-core, and
# /usr/bin/python3 with python3-gi and gir1.2-atspi-2.0 for read_screen.py.

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
atspi_python=/usr/bin/python3

fail() { echo "FAIL: $*" >&2; exit 1; }
# The machine lacks what the test needs: 77, which ctest reports as skipped.
skip() { echo "skipped: $*" >&2; exit 77; }
ok() { echo "ok: $*"; }

current() { xrandr --query | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
screen_is() { [ "$(current)" = "$1" ]; }
# Mode and place of output $1 ("1024x768+1920+0"); the primary output's mode.
output_place() { xrandr --query | sed -n "s/^$1 connected \(primary \)\{0,1\}\([0-9]*x[0-9]*+[0-9]*+[0-9]*\).*/\2/p"; }
primary_mode() { xrandr --query | sed -n 's/^[^ ]* connected primary \([0-9]*x[0-9]*\)+.*/\1/p'; }
primary_is() { [ "$(primary_mode)" = "$1" ]; }
# The name and refresh rate of the mode the first lit output shows ("1920x1080_75 75.00").
current_rate() { xrandr --query | awk '/^   / { for (i = 2; i <= NF; i++) if ($i ~ /\*/) { sub(/[*+]+$/, "", $i); print $1, $i; exit } }'; }
rate_is() { [ "$(current_rate)" = "$1" ]; }

# Running, and not a zombie waiting for a parent that no longer reaps.
alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}
gone() { ! alive "$1"; }
stopped() { [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = T ]; }

# survives_signals PID: true once every signal sent to PID before has been dealt with and
# PID still runs. A SIGSTOP sent after them takes effect only once they are handled (the
# lower-numbered pending signals are taken first; an ignored one is dropped as it is
# sent), so a stopped PID has lived through them. It goes on afterwards.
survives_signals() {
  kill -STOP "$1" 2>/dev/null || return 1
  wait_for 5 eval "stopped $1 || gone $1"
  local status=1
  stopped "$1" && status=0
  kill -CONT "$1" 2>/dev/null
  return $status
}

wait_for() {  # wait_for WHOLE_SECONDS COMMAND...: true once COMMAND succeeds
  local tries=$(( $1 * 10 )); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  "$@"
}

hex_of_file() { od -An -tx1 "$1" | tr -d ' \n'; }
hex_of_text() { printf '%b' "$1" | od -An -tx1 | tr -d ' \n'; }

# ---------------------------------------------------------------------------
# The session around one test: a fresh working folder, a runtime folder of its
# own (the single-copy lock lives there, so tests may run side by side), and a
# private session bus with the accessibility bus. Call at the very top of a
# test script as `e2e_session "$0" "$@"`: the first call sets things up and
# runs the script again inside the session; inside, it only enters the folder.
# Whatever the test started and left running is killed at the end.
e2e_session() {
  if [ -n "${ZORVICK_E2E_RUN:-}" ]; then
    cd "$ZORVICK_E2E_RUN/work" || fail "no working folder"
    return 0
  fi
  local script=$1; shift
  local run status
  run=$(mktemp -d "${TMPDIR:-/tmp}/zorvick-e2e.XXXXXX")
  mkdir -m 700 "$run/runtime" "$run/work"
  # The marker in the environment finds every process the test started.
  ZORVICK_E2E_RUN=$run XDG_RUNTIME_DIR=$run/runtime \
    timeout --kill-after=5 "${ZORVICK_E2E_TIMEOUT:-90}" dbus-run-session -- "$script" "$@"
  status=$?
  [ "$status" = 124 ] && echo "FAIL: the test did not end within ${ZORVICK_E2E_TIMEOUT:-90} s" >&2
  kill_marked "$run"
  kill_marked_input_methods "$run"
  rm -rf "$run"
  exit "$status"
}

# Pids of the program's processes (game and watchdog) started under run folder $1.
marked_pids() {
  local pid
  # A process name is cut at 15 bytes.
  for pid in $(pgrep -x 'zorvick|zorvick-watchdo'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "ZORVICK_E2E_RUN=$1" && echo "$pid"
  done
}

# The name of the program that process $1 runs.
program_of() { basename "$(readlink "/proc/$1/exe" 2>/dev/null)" 2>/dev/null; }

kill_marked() {
  local pid
  for pid in $(marked_pids "$1"); do
    echo "note: killing leftover $(program_of "$pid") $pid" >&2
    kill -KILL "$pid" 2>/dev/null
  done
}

# Pids of input-method processes (ibus, fcitx5 and their helpers: engines, the
# XIM server) started under run folder $1 (tests/e2e/input_methods.sh).
marked_input_method_pids() {
  local pid
  for pid in $(pgrep '^(ibus|fcitx5)'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "ZORVICK_E2E_RUN=$1" && echo "$pid"
  done
}
no_input_method_left() { [ -z "$(marked_input_method_pids "$1")" ]; }

kill_marked_input_methods() {
  local pid
  for pid in $(marked_input_method_pids "$1"); do
    echo "note: killing leftover $(program_of "$pid") $pid" >&2
    kill -KILL "$pid" 2>/dev/null
  done
}

# The accessibility bus must run before the game starts: Qt looks for it once.
start_accessibility_bus() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    fail "no accessibility bus (at-spi2-core, dbus-run-session)"
  "$atspi_python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    fail "$atspi_python cannot read the accessibility tree (python3-gi, gir1.2-atspi-2.0)"
}

# ---------------------------------------------------------------------------
# The game.
game=
game_pid=
watchdog_pid=

# Ends what the test started, whatever state it is in.
stop_game() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$watchdog_pid" ] && kill -KILL "$watchdog_pid" 2>/dev/null
  game_pid=
  watchdog_pid=
}

# The game's standard output and error: game.out and game.err in the folder
# $game_logs, by default the current folder (set it where that is read-only).
game_out() { echo "${game_logs:-.}/game.out"; }
game_err() { echo "${game_logs:-.}/game.err"; }

show_game_output() {
  local f
  for f in "$(game_out)" "$(game_err)"; do
    [ -s "$f" ] && { echo "--- $(basename "$f")"; cat "$f"; } >&2
  done
  return 0
}

# Starts the game in the current folder; fails unless its welcome window is
# mapped within 15 s. Sets game_pid and watchdog_pid.
start_game() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$(game_out)" 2>"$(game_err)" &
  game_pid=$!
  wait_for 15 windows_of_game_are 1 || { show_game_output; fail "no welcome window within 15 s"; }
  find_watchdog
}

# Sets watchdog_pid to the game's running watchdog (empty when none); true
# when there is one other than $1.
find_watchdog() {
  local child
  watchdog_pid=
  for child in $(pgrep -P "$game_pid"); do
    [ "$(program_of "$child")" = zorvick-watchdog ] && alive "$child" && watchdog_pid=$child
  done
  [ -n "$watchdog_pid" ] && [ "$watchdog_pid" != "${1:-}" ]
}

# The lines of the game's standard error that match the regular expression $1.
game_said() { grep -E -- "$1" "$(game_err)"; }
expect_said_once() {  # expect_said_once REGEX
  local n
  n=$(game_said "$1" | wc -l)
  [ "$n" = 1 ] || { show_game_output; fail "the game said '$1' $n times, expected once"; }
}

# Visible top-level windows titled "Zorvick" (of the game when $1 is given).
game_windows() { xdotool search --all --onlyvisible ${1:+--pid "$1"} --name '^Zorvick$' 2>/dev/null; }

# Signs in as Lina on the welcome screen and opens the challenge screen with the keyboard
# (Tab, Tab to the name box; Enter there goes on to Exit, so back to Enter); waits up to
# SECONDS for it and sets `window` and `origin` (its client area's top-left, "x,y").
open_challenge_as_lina() {
  press Tab Tab
  xdotool type --delay 30 Lina
  press Return shift+Tab shift+Tab Return
  wait_for "$1" windows_of_game_are 2 || { show_game_output; fail "no challenge window"; }
  sleep 0.5
  window=$(xdotool getwindowfocus)
  origin=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}')
  ok "the challenge window $window has its client area at $origin"
}

# A second copy of the game, PID, started while the first runs: it must end within
# SECONDS with status 0 and show no window while it lives.
expect_second_copy_ends() {
  local pid=$1 seconds=$2 status=0
  for _ in $(seq $((seconds * 20))); do
    alive "$pid" || break
    [ -z "$(game_windows "$pid")" ] || fail "the second copy showed a window"
    sleep 0.05
  done
  gone "$pid" || { kill -KILL "$pid"; fail "the second copy did not end within $seconds s"; }
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the second copy ended with status $status"
  ok "the second copy ended at once with status 0"
}
windows_of_game_are() { [ "$(game_windows "$game_pid" | wc -l)" = "$1" ]; }

# The window covers the whole screen and the window manager holds it maximized.
expect_maximized() {
  local window=$1 mode=$2 width state
  width=$(xwininfo -id "$window" | sed -n 's/^ *Width: //p')
  [ "$width" = "${mode%x*}" ] || fail "window $window is $width wide on a $mode screen"
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
    fail "window $window is not maximized: $state"
}

# The keyboard focus is in window $1: keys typed now reach it.
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
expect_keyboard_in() {
  wait_for 3 has_keyboard "$1" ||
    fail "window $1 does not have the keyboard focus (it is on $(xdotool getwindowfocus 2>/dev/null))"
}

# Opens a window of another program and gives it the keyboard, as when the pupil
# clicked elsewhere; sets other_pid and other_window.
activate_another_window() {
  xlogo -geometry 300x200+10+10 &
  other_pid=$!
  other() { xdotool search --onlyvisible --class '^xlogo$' 2>/dev/null | head -1; }
  wait_for 5 eval '[ -n "$(other)" ]' || fail "no xlogo window"
  other_window=$(other)
  xdotool windowactivate --sync "$other_window" 2>/dev/null
  expect_keyboard_in "$other_window"
}

# Waits for the game to end; fails unless it ends within $1 seconds with status $2.
expect_game_ends() {
  local within=$1 expected=$2 status=0
  wait_for "$within" gone "$game_pid" || { show_game_output; fail "the game did not end within $within s"; }
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" = "$expected" ] || { show_game_output; fail "the game ended with status $status, expected $expected"; }
  ok "the game ended with status $status"
}

expect_watchdog_gone() {  # expect_watchdog_gone SECONDS
  [ -n "$watchdog_pid" ] || fail "no watchdog was seen"
  wait_for "$1" gone "$watchdog_pid" || fail "the watchdog $watchdog_pid is still running"
  [ -z "$(marked_pids "$ZORVICK_E2E_RUN")" ] || fail "left running: $(marked_pids "$ZORVICK_E2E_RUN")"
  watchdog_pid=
  ok "no watchdog left"
}

expect_saved_file() {  # expect_saved_file TEXT (printf escapes)
  [ -f fenbianlv.txt ] || fail "no fenbianlv.txt"
  [ "$(hex_of_file fenbianlv.txt)" = "$(hex_of_text "$1")" ] ||
    fail "fenbianlv.txt holds $(od -An -c fenbianlv.txt | tr -s ' ')"
}

# ---------------------------------------------------------------------------
# Reading the screen and pressing keys as a pupil does.
# read_screen's status: 0 the check holds, 1 the screen was read and it does not, 3 the
# screen could not be read (which says nothing of what it shows).
read_screen() { "$atspi_python" "$e2e_dir/read_screen.py" --pid "$game_pid" "$@"; }
expect_screen() {
  local status=0
  read_screen "$@" || status=$?
  case $status in
    0) ;;
    3) fail "cannot read the screen to check: $*" ;;
    *) fail "on screen: $*" ;;
  esac
}
expect_focus() { expect_screen focus "$1" "$2"; }

press() { xdotool key --delay 30 "$@"; }

# now_ms: the time in milliseconds. sleep_until MARK MS: sleeps until MS milliseconds
# after MARK (a now_ms), or not at all when that has passed. It starts no program (a
# busy machine takes a tenth of a second to start sleep): it waits to read from a pipe
# that nothing writes to.
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
exec {never_written}<> <(:)
sleep_until() {
  local wait=$(($1 + $2 - ${EPOCHREALTIME/./} / 1000)) seconds
  ((wait > 0)) || return 0
  printf -v seconds '%d.%03d' $((wait / 1000)) $((wait % 1000))
  read -rt "$seconds" -u "$never_written" _ || true
}

# Presses Tab until the focus is on ROLE NAME, at most $3 times.
tab_to() {
  local role=$1 name=$2 most=$3
  for _ in $(seq "$most"); do
    read_screen --timeout 0.5 focus "$role" "$name" 2>/dev/null && return 0
    press Tab
  done
  expect_focus "$role" "$name"
}
