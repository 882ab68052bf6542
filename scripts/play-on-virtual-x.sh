#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Runs the game on the X server named by $DISPLAY (started by with-xorg.sh),
# saves a screenshot of the welcome screen and prints its file name, then
# waits for the game. Interrupted, it ends the game with SIGTERM (the game
# puts the display mode back) and waits for it.
#
#   scripts/play-on-virtual-x.sh <game executable> <screenshot file>
set -uo pipefail
game=$1
shot=$2

"$game" &
game_pid=$!
end_game() {
  trap '' INT TERM HUP
  kill -TERM "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  exit 130
}
trap end_game INT TERM HUP

for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Zorvick$' >/dev/null 2>&1 && break
  kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; exit $?; }
  sleep 0.1
done
sleep 0.5  # let the first paint finish
if import -window root "$shot" 2>/dev/null; then
  echo "Screenshot of the welcome screen: $shot"
else
  echo "Could not take a screenshot (ImageMagick's import failed)." >&2
fi
echo "The game runs on the virtual X server $DISPLAY. Press Ctrl-C to end it."
wait "$game_pid"
