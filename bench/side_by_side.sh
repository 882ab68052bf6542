#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Zorvick beside Tux Typing (Debian's tuxtype, an SDL game) and beside the floor
# (bench/floor_window: one maximized Qt Widgets window with one label in a carried
# face, what Qt itself costs; for the attempt, the same window with a box for the keys,
# a 7 ms precise timer and two clocks drawn 30 times a second) on one private virtual X
# server (Xorg with the dummy driver, 1920x1080, no window manager):
#
#   bench/side_by_side.sh [--runs N] [--starts N] [--games N] [--zorvick PROGRAM] [--build DIR]
#   bench/side_by_side.sh --against PROGRAM [--pairs N] [--zorvick PROGRAM] [--build DIR]
#
# The second form sets two builds of the game side by side on their attempt alone: N
# alternating pairs (default 10, the order turned every pair, after one discarded
# warm-up of each) of the 20 s attempt below, each with its screenshot check, and prints
# every pair, how many pairs the first build won, both medians and the median of the
# pairs' differences. The attempt's CPU moves by a fifth between minutes on a busy or
# virtual machine; pairs taken minutes apart show a change of a few percent that two
# whole runs of the table cannot.
#
# Alternating runs of the programs (the order turned every round, after one discarded
# warm-up run of each), then one table of medians and the ratios Zorvick / Tux Typing
# and Zorvick / floor (the floor has a first window, its memory, its idle CPU and an
# attempt):
#   - time from exec to the first mapped window (an X event, bench/first_window), in
#     the rounds and, as a second figure, over --starts more alternating starts of
#     each program that do nothing else (a start varies by several milliseconds with
#     what the machine did just before, and the rounds alone give few of them)
#   - resident memory 3 s after start, and after a played game
#   - proportional (PSS) and private memory 3 s after start (/proc/PID/smaps_rollup):
#     resident memory also counts the pages of shared libraries and font files
#     that other programs map too
#   - CPU share of one core while idle on the first and the second screen, and
#     during an attempt of 20 s with a key every 300 ms; Zorvick's attempt counts
#     only when a screenshot taken 10 s into it shows both clocks drawn, read by
#     tests/e2e/challenge_pixels (else the figure is UNDRAWN), the floor's when two
#     pictures of its hundredths clock 10 s into it differ; and the floor's attempt
#     once more without clocks, what the 7 ms timer and the box cost by themselves,
#     and that again for 20 s without keys, what the 7 ms timer alone costs
#   - Zorvick only: the time to type 1..2000 at full speed with xdotool, every
#     number judged right (score 2000, grade 10, read through the accessibility
#     tree), and the growth of resident memory over --games played games.
# Tux Typing's screens: the title menu, Fish Cascade's level menu, a Fish
# Cascade game (Easy, Short Words) left with Escape twice after the 20 s.
# Absolute times depend on the machine's load: compare the ratios, never the
# absolute figures of two separate runs. Builds the program and bench/first_window
# when they are missing (a build with BUILD_TESTING, as scripts/test.sh makes) and
# installs tuxtype when it is missing.
# Needs root for Xorg, like the end-to-end tests. Takes about 15 minutes (11 with
# --runs 3 --games 1).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
runs=5
starts=10
games=100
build=$root/build
zorvick=
against=
pairs=10
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=${2:?}; shift 2 ;;
    --starts) starts=${2:?}; shift 2 ;;
    --games) games=${2:?}; shift 2 ;;
    --zorvick) zorvick=${2:?}; shift 2 ;;
    --build) build=${2:?}; shift 2 ;;
    --against) against=${2:?}; shift 2 ;;
    --pairs) pairs=${2:?}; shift 2 ;;
    *)
      echo "usage: $0 [--runs N] [--starts N] [--games N] [--zorvick PROGRAM] [--build DIR]" >&2
      echo "       $0 --against PROGRAM [--pairs N] [--zorvick PROGRAM] [--build DIR]" >&2
      exit 2 ;;
  esac
done
zorvick=${zorvick:-$build/startup/zorvick}
first_window=$build/bench/first_window
floor=$build/bench/floor_window
pixels=$build/tests/e2e/challenge_pixels
tuxtype=/usr/games/tuxtype

if [ -z "${ZORVICK_BENCH_INNER:-}" ]; then
  if [ ! -x "$first_window" ] || [ ! -x "$floor" ] || [ ! -x "$zorvick" ] || [ ! -x "$pixels" ]; then
    # The benchmarks are built with the tests (scripts/test.sh); build just what is needed.
    "$root/scripts/install-deps.sh" test || exit 1
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null &&
      cmake --build "$build" --target zorvick first_window floor_window challenge_pixels || exit 1
  fi
  [ -x "$zorvick" ] || { echo "side_by_side: no program at $zorvick" >&2; exit 1; }
  [ -z "$against" ] || [ -x "$against" ] || { echo "side_by_side: no program at $against" >&2; exit 1; }
  if [ -z "$against" ] && [ ! -x "$tuxtype" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq tuxtype || exit 1
  fi
  for tool in xdotool xrandr xwininfo import dbus-run-session python3; do
    command -v "$tool" >/dev/null || { echo "side_by_side: $tool is missing (scripts/install-deps.sh test)" >&2; exit 1; }
  done
  ZORVICK_BENCH_INNER=1 exec "$root/scripts/with-xorg.sh" --no-wm --size 1920x1080 -- \
    dbus-run-session -- "$0" --runs "$runs" --starts "$starts" --games "$games" --zorvick "$zorvick" --build "$build" \
    ${against:+--against "$against" --pairs "$pairs"}
fi

# ---------------------------------------------------------------------------
# Inside the server and the session bus.
work=$(mktemp -d "${TMPDIR:-/tmp}/zorvick-bench.XXXXXX")
results=$work/results
: >"$results"
running=()
finish() {
  local pid
  for pid in "${running[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap finish EXIT

say() { echo "side_by_side: $*" >&2; }
record() { echo "$1 $2 $3" >>"$results"; }  # record PROGRAM MEASURE VALUE
now() { date +%s.%N; }
calc() { python3 -c "print(round($1, 2))"; }

alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}
gone() { ! alive "$1"; }
rss_mib() { awk '/^VmRSS:/ {printf "%.1f\n", $2 / 1024}' "/proc/$1/status"; }
pss_mib() { awk '/^Pss:/ {printf "%.1f\n", $2 / 1024}' "/proc/$1/smaps_rollup"; }
private_mib() { awk '/^Private_(Clean|Dirty):/ {s += $2} END {printf "%.1f\n", s / 1024}' "/proc/$1/smaps_rollup"; }
record_memory() {  # record_memory PROGRAM PID
  record "$1" rss_start "$(rss_mib "$2")"
  record "$1" pss_start "$(pss_mib "$2")"
  record "$1" private_start "$(private_mib "$2")"
}
# CPU time of every thread of the process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
# Share of one core (%) that process $1 uses while command $2... runs.
cpu_share_while() {
  local pid=$1 a b t0 t1
  shift
  a=$(cpu_ns "$pid"); t0=$(now)
  "$@"
  b=$(cpu_ns "$pid"); t1=$(now)
  calc "($b - $a) / (($t1 - $t0) * 1e9) * 100"
}
# Sends the keys named in file $1, one every $2 seconds for $3 seconds, on a fixed schedule.
paced_keys() {
  python3 - "$@" <<'EOF'
import subprocess, sys, time
keys = open(sys.argv[1]).read().split()
interval, duration = float(sys.argv[2]), float(sys.argv[3])
start = time.monotonic()
for i in range(int(duration / interval)):
    time.sleep(max(0.0, start + i * interval - time.monotonic()))
    subprocess.run(["xdotool", "key", keys[i % len(keys)]], check=False)
time.sleep(max(0.0, start + duration - time.monotonic()))
EOF
}
# The paced keys of a 20 s attempt, and a screenshot of the whole screen 10 s into it.
attempt_with_screenshot() {
  paced_keys "$work/number_keys" 0.3 20 &
  local keys=$!
  sleep 10
  import -window root "$1"
  wait "$keys"
}
# The paced keys of a 20 s attempt on the floor; 10 s into it, two pictures of its
# hundredths clock a tenth of a second apart, which must differ: the clock was drawn.
paced_keys_with_clock_check() {
  paced_keys "$work/number_keys" 0.3 20 &
  local keys=$!
  sleep 10
  import -window root -crop 93x80+352+160 "$1.a.png"
  sleep 0.1
  import -window root -crop 93x80+352+160 "$1.b.png"
  local differ
  differ=$(compare -metric AE "$1.a.png" "$1.b.png" null: 2>&1)
  [ "${differ%% *}" -gt 0 ] 2>/dev/null && echo "$differ" >"$1.changed"
  wait "$keys"
}
visible_windows() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | wc -l; }
microseconds() { echo "${EPOCHREALTIME/./}"; }
wait_until() {  # wait_until SECONDS COMMAND...
  local end=$(($(microseconds) + $1 * 1000000))
  shift
  until "$@"; do
    [ "$(microseconds)" -lt "$end" ] || return 1
    sleep 0.05
  done
}
windows_are() { [ "$(visible_windows "$1" "$2")" = "$3" ]; }
screen_is() { xrandr --query | head -n1 | grep -q "current ${1/x/ x },"; }

# A new working folder, with a runtime folder of its own, entered: fresh_folder NAME sets dir.
fresh_folder() {
  dir=$(mktemp -d "$work/$1.XXXXXX") && mkdir -m 700 "$dir/runtime" && cd "$dir" || return 1
}

# Starts PROGRAM... under first_window; sets pid and first_ms.
launch() {
  local out
  out=$("$first_window" --log "$work/program.log" -- "$@") || { cat "$work/program.log" >&2; return 1; }
  read -r pid first_ms <<<"$out"
  started=$(calc "$(now) - $first_ms / 1000")
  running+=("$pid")
}
sleep_until_after_start() { sleep "$(calc "max(0, $started + $1 - $(now))")"; }
end_program() {  # end_program PID: SIGTERM, wait until it and its children are gone
  local pid=$1 children
  children=$(pgrep -P "$pid")
  kill -TERM "$pid" 2>/dev/null
  wait_until 10 gone "$pid" || kill -KILL "$pid" 2>/dev/null
  for child in $children; do wait_until 5 gone "$child" || kill -KILL "$child" 2>/dev/null; done
}

# Numbers typed as a pupil types them: 1 Return 2 Return ...
number_keys() { seq 1 "$1" | sed 's/./& /g; s/$/Return/' | tr ' ' '\n' | grep .; }
number_keys 200 >"$work/number_keys"
printf '%s\n' a s d f j k l >"$work/letter_keys"

# On the challenge screen of the game PID: Start, a 20 s attempt, a non-digit that ends it.
# Prints the attempt's CPU share, or UNDRAWN when a screenshot 10 s into it did not show
# the running clocks. Needs dir (fresh_folder).
drawn_attempt() {
  local zpid=$1 challenge origin share
  challenge=$(xdotool getwindowfocus)
  origin=$(xwininfo -id "$challenge" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}')
  xdotool key space # Start
  share=$(cpu_share_while "$zpid" attempt_with_screenshot "$dir/attempt.png")
  xdotool key x # a non-digit ends the attempt
  if "$pixels" "$dir/attempt.png" "$origin" wide design \
    Label14~seconds Label13~hundredths Label2~seconds Label11~hundredths Label16=. Label10=. >"$dir/read.txt"; then
    echo "$share"
  else
    say "the clocks were not drawn during the attempt"
    echo UNDRAWN
  fi
}

# One run of Zorvick: start, welcome, challenge screen, a 20 s attempt, the verdict.
run_zorvick() {
  local tag=$1 dir
  fresh_folder zorvick || return 1 # the game writes its file in the working folder
  screen_is 1920x1080 || xrandr -s 1920x1080 >/dev/null
  XDG_RUNTIME_DIR=$dir/runtime launch "$zorvick" || { say "Zorvick did not start"; return 1; }
  local zpid=$pid
  record zorvick first_window_ms "$first_ms"
  sleep_until_after_start 3
  record_memory zorvick "$zpid"
  record zorvick idle_first "$(cpu_share_while "$zpid" sleep 5)"
  xdotool key --delay 30 Tab Return # to Enter, then press it
  wait_until 10 windows_are "$zpid" '^Zorvick$' 2 || { say "no challenge screen"; end_program "$zpid"; return 1; }
  sleep 1
  record zorvick idle_second "$(cpu_share_while "$zpid" sleep 5)"
  record zorvick attempt "$(drawn_attempt "$zpid")"
  sleep 1
  record zorvick rss_game "$(rss_mib "$zpid")"
  end_program "$zpid"
  wait_until 10 screen_is 1920x1080 || say "the screen stayed at a changed mode"
  [ "$tag" = warm ] && sed -i '/^zorvick /d' "$results"
  return 0
}

run_tuxtype() {
  local tag=$1 tpid
  export HOME=$work/home
  mkdir -p "$HOME"
  launch "$tuxtype" --window || { say "Tux Typing did not start"; return 1; }
  tpid=$pid
  record tuxtype first_window_ms "$first_ms"
  sleep_until_after_start 3
  record_memory tuxtype "$tpid"
  record tuxtype idle_first "$(cpu_share_while "$tpid" sleep 5)"
  xdotool key Return # Fish Cascade: its level menu
  sleep 1
  record tuxtype idle_second "$(cpu_share_while "$tpid" sleep 5)"
  xdotool key --delay 300 Return Return # Easy, Short Words: the game starts
  sleep 0.5
  record tuxtype attempt "$(cpu_share_while "$tpid" paced_keys "$work/letter_keys" 0.3 20)"
  xdotool key --delay 300 Escape Escape # pause, back to the menu
  sleep 1
  record tuxtype rss_game "$(rss_mib "$tpid")"
  end_program "$tpid"
  [ "$tag" = warm ] && sed -i '/^tuxtype /d' "$results"
  return 0
}

# One run of the floor: its first window, its memory, its idle CPU, and its attempt.
run_floor() {
  local tag=$1 dir
  fresh_folder floor || return 1
  XDG_RUNTIME_DIR=$dir/runtime launch "$floor" || { say "the floor did not start"; return 1; }
  local fpid=$pid
  record floor first_window_ms "$first_ms"
  sleep_until_after_start 3
  record_memory floor "$fpid"
  record floor idle_first "$(cpu_share_while "$fpid" sleep 5)"
  end_program "$fpid"
  # The attempt's floor: the same window with the box, the 7 ms timer and the two clocks;
  # and with the box and the timer only.
  XDG_RUNTIME_DIR=$dir/runtime launch "$floor" --clocks || { say "the floor did not start with its clocks"; return 1; }
  fpid=$pid
  sleep_until_after_start 3
  local share
  share=$(cpu_share_while "$fpid" paced_keys_with_clock_check "$dir/clock")
  if [ -s "$dir/clock.changed" ]; then
    record floor attempt "$share"
  else
    say "the floor's clocks were not drawn"
    record floor attempt UNDRAWN
  fi
  end_program "$fpid"
  XDG_RUNTIME_DIR=$dir/runtime launch "$floor" --ticks || { say "the floor did not start with its timer"; return 1; }
  fpid=$pid
  sleep_until_after_start 3
  record floor attempt_ticks "$(cpu_share_while "$fpid" paced_keys "$work/number_keys" 0.3 20)"
  record floor attempt_ticks_no_keys "$(cpu_share_while "$fpid" sleep 20)"
  end_program "$fpid"
  [ "$tag" = warm ] && sed -i '/^floor /d' "$results"
  return 0
}

# Starts of each program that only show the first window: measured, then ended.
start_zorvick_only() {
  local dir
  fresh_folder start || return 1 # the game writes its file in the working folder
  screen_is 1920x1080 || xrandr -s 1920x1080 >/dev/null
  XDG_RUNTIME_DIR=$dir/runtime launch "$zorvick" || { say "Zorvick did not start"; return 1; }
  record zorvick first_window_alone_ms "$first_ms"
  sleep 1
  end_program "$pid"
  wait_until 10 screen_is 1920x1080 || say "the screen stayed at a changed mode"
}
start_floor_only() {
  local dir
  fresh_folder start || return 1
  XDG_RUNTIME_DIR=$dir/runtime launch "$floor" || { say "the floor did not start"; return 1; }
  record floor first_window_alone_ms "$first_ms"
  sleep 1
  end_program "$pid"
}
start_tuxtype_only() {
  export HOME=$work/home
  mkdir -p "$HOME"
  launch "$tuxtype" --window || { say "Tux Typing did not start"; return 1; }
  record tuxtype first_window_alone_ms "$first_ms"
  sleep 1
  end_program "$pid"
}

read_screen() { /usr/bin/python3 "$root/tests/e2e/read_screen.py" --pid "$1" "${@:2}"; }

# 1..2000 at full speed with the accessibility bridge on (it reads the verdict).
run_typing() {
  local dir zpid t0 t1
  fresh_folder typing || return 1 # the game writes its file in the working folder
  screen_is 1920x1080 || xrandr -s 1920x1080 >/dev/null
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$dir/runtime launch "$zorvick" || { say "Zorvick did not start"; return 1; }
  zpid=$pid
  sleep 1
  xdotool key --delay 30 Tab Return
  wait_until 10 windows_are "$zpid" '^Zorvick$' 2 || { say "no challenge screen"; end_program "$zpid"; return 1; }
  read_screen "$zpid" --timeout 10 focus 'push button' 开始 >/dev/null || say "Start has no focus"
  t0=$(now)
  xdotool key space
  # shellcheck disable=SC2046 # one key name a line
  xdotool key --delay 0 $(cat "$work/numbers")
  xdotool key x
  if read_screen "$zpid" --timeout 300 shows '按了非数字键,挑战结束!' >/dev/null; then
    t1=$(now)
    if read_screen "$zpid" --timeout 2 beside 最好成绩 2000 && read_screen "$zpid" --timeout 2 behind '荣 誉 等  级' 10; then
      record zorvick typing_s "$(calc "$t1 - $t0")"
    else
      say "1..2000: a number was misjudged"
      record zorvick typing_s MISJUDGED
    fi
  else
    say "1..2000: no verdict within 300 s"
    record zorvick typing_s MISJUDGED
  fi
  end_program "$zpid"
  wait_until 10 screen_is 1920x1080 || say "the screen stayed at a changed mode"
}

# Memory over many games, each through Back and Enter (the challenge window is
# built again every time): resident memory after the first and after the last.
run_many_games() {
  local dir zpid first
  fresh_folder games || return 1 # the game writes its file in the working folder
  screen_is 1920x1080 || xrandr -s 1920x1080 >/dev/null
  XDG_RUNTIME_DIR=$dir/runtime launch "$zorvick" || { say "Zorvick did not start"; return 1; }
  zpid=$pid
  sleep 1
  xdotool key --delay 30 Tab # to Enter
  for game in $(seq "$games"); do
    xdotool key Return # Enter
    wait_until 10 windows_are "$zpid" '^Zorvick$' 2 || { say "no challenge screen in game $game"; break; }
    xdotool key --delay 20 space 1 Return 2 Return x Tab Return # Start, 1, 2, a letter, Back
    wait_until 10 windows_are "$zpid" '^Zorvick$' 1 || { say "no welcome screen after game $game"; break; }
    if [ "$game" = 1 ]; then
      sleep 1
      first=$(rss_mib "$zpid")
    fi
  done
  sleep 1
  record zorvick rss_growth "$(calc "$(rss_mib "$zpid") - $first")"
  end_program "$zpid"
}

# Two builds side by side on their attempt alone: attempt_of LABEL PROGRAM PAIR.
attempt_of() {
  local label=$1 program=$2 pair=$3 dir zpid
  fresh_folder "$label" || return 1 # the game writes its file in the working folder
  screen_is 1920x1080 || xrandr -s 1920x1080 >/dev/null
  XDG_RUNTIME_DIR=$dir/runtime launch "$program" || { say "$program did not start"; return 1; }
  zpid=$pid
  sleep_until_after_start 3
  xdotool key --delay 30 Tab Return # to Enter, then press it
  wait_until 10 windows_are "$zpid" '^Zorvick$' 2 || { say "no challenge screen"; end_program "$zpid"; return 1; }
  sleep 1
  record "$label" "attempt.$pair" "$(drawn_attempt "$zpid")"
  sleep 1
  end_program "$zpid"
  wait_until 10 screen_is 1920x1080 || say "the screen stayed at a changed mode"
}
if [ -n "$against" ]; then
  say "warming up (results discarded)"
  attempt_of zorvick "$zorvick" 0
  attempt_of against "$against" 0
  for pair in $(seq "$pairs"); do
    say "pair $pair of $pairs"
    if [ $((pair % 2)) = 1 ]; then
      attempt_of zorvick "$zorvick" "$pair"
      attempt_of against "$against" "$pair"
    else
      attempt_of against "$against" "$pair"
      attempt_of zorvick "$zorvick" "$pair"
    fi
  done
  python3 - "$results" "$zorvick" "$against" <<'EOF'
import statistics, sys
found = {}
for line in open(sys.argv[1]):
    label, measure, value = line.split()
    pair = int(measure.split(".")[1])
    if pair > 0:
        found.setdefault(pair, {})[label] = value
pairs = []
for pair in sorted(found):
    both = found[pair]
    if "zorvick" not in both or "against" not in both or "UNDRAWN" in both.values():
        print(f"pair {pair}: left out ({both})")
        continue
    pairs.append((float(both["zorvick"]), float(both["against"])))
print(f"CPU, 20 s attempt, a key every 300 ms (% of a core), {len(pairs)} alternating pairs")
print(f"  A: {sys.argv[2]}")
print(f"  B: {sys.argv[3]}")
print("  pairs A/B: " + ", ".join(f"{a:.2f}/{b:.2f}" for a, b in pairs))
if pairs:
    a = statistics.median(p[0] for p in pairs)
    b = statistics.median(p[1] for p in pairs)
    d = statistics.median(p[0] - p[1] for p in pairs)
    print(f"  A lower in {sum(1 for x, y in pairs if x < y)} of {len(pairs)} pairs")
    print(f"  medians: A {a:.2f}, B {b:.2f}; median of the differences A - B: {d:+.2f} ({d / b * 100:+.1f} % of B)")
EOF
  exit 0
fi

number_keys 2000 >"$work/numbers"
say "warming up (results discarded)"
run_zorvick warm
run_tuxtype warm
run_floor warm
# Each round and each start turns the order by one, so every program comes first,
# second and third equally often.
programs=(zorvick tuxtype floor)
in_turn() {  # in_turn N FUNCTION_PREFIX FUNCTION_SUFFIX [ARGUMENT]
  local i
  for i in 0 1 2; do
    "$2${programs[$((($1 + i) % 3))]}$3" "${@:4}"
  done
}
for round in $(seq "$runs"); do
  say "round $round of $runs"
  in_turn "$round" run_ "" "$round"
done
for start in $(seq "$starts"); do
  say "start $start of $starts"
  in_turn "$start" start_ _only
done
if command -v gdbus >/dev/null &&
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1; then
  for round in $(seq "$runs"); do
    say "1..2000, run $round of $runs"
    run_typing
  done
else
  say "no accessibility bus (at-spi2-core): 1..2000 is not measured"
fi
say "$games games through Back and Enter"
run_many_games

python3 - "$results" "$runs" "$games" "$starts" <<'EOF'
import statistics, sys
rows = [
    ("first_window_ms", "first window after exec (ms)"),
    ("first_window_alone_ms", "first window, %s starts that do nothing else (ms)" % sys.argv[4]),
    ("rss_start", "resident memory 3 s after start (MiB)"),
    ("pss_start", "proportional memory (PSS) 3 s after start (MiB)"),
    ("private_start", "private memory 3 s after start (MiB)"),
    ("rss_game", "resident memory after a played game (MiB)"),
    ("idle_first", "CPU idle, first screen (% of a core)"),
    ("idle_second", "CPU idle, second screen (% of a core)"),
    ("attempt", "CPU, 20 s attempt, a key every 300 ms (%)"),
    ("attempt_ticks", "  the same, 7 ms timer and box only, no clocks (%)"),
    ("attempt_ticks_no_keys", "  the same, 7 ms timer and box only, no keys (%)"),
    ("typing_s", "type 1..2000 at full speed, all judged right (s)"),
    ("rss_growth", "resident memory growth over %s games (MiB)" % sys.argv[3]),
]
values = {}
for line in open(sys.argv[1]):
    program, measure, value = line.split()
    values.setdefault((program, measure), []).append(value)

def median(program, measure):
    found = values.get((program, measure))
    if not found:
        return None, "n/a"
    for fault in ("MISJUDGED", "UNDRAWN"):
        if any(v == fault for v in found):
            return None, fault
    m = statistics.median(float(v) for v in found)
    expected = {"rss_growth": 1, "first_window_alone_ms": int(sys.argv[4])}.get(measure, int(sys.argv[2]))
    return m, f"{m:.2f}" + (f" ({len(found)} runs)" if len(found) != expected else "")

def ratio(a, b):
    return f"{a / b:.2f}" if a is not None and b not in (None, 0) else "n/a"

print(f"Medians of {sys.argv[2]} alternating runs (Tux Typing: /usr/games/tuxtype --window;")
print("floor: bench/floor_window, one maximized window with one label in a carried face;")
print("its attempt adds a box, a 7 ms timer and two clocks drawn 30 times a second).")
print(f"{'':52} {'Zorvick':>10} {'floor':>10} {'Tux Typing':>11} {'Z/TT':>6} {'Z/floor':>8}")
for measure, title in rows:
    z, zt = median("zorvick", measure)
    f, ft = median("floor", measure)
    t, tt = median("tuxtype", measure)
    print(f"{title:52} {zt:>10} {ft:>10} {tt:>11} {ratio(z, t):>6} {ratio(z, f):>8}")
EOF
