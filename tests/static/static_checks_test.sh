#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# scripts/static-checks.sh, with the project's own configuration, over a
# compile database of one fixture each: a clean file passes; a use after move
# fails through clang-tidy; a leak that only cppcheck names fails through
# cppcheck alone.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fixtures=$root/tests/static/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the checks over `fixture` alone; sets `status` and `output`.
check() {
  local fixture=$fixtures/$1
  mkdir -p "$work/$1"
  printf '[{"directory": "%s", "file": "%s", "command": "c++ -std=c++20 -c %s -o %s/out.o"}]\n' \
    "$work/$1" "$fixture" "$fixture" "$work/$1" >"$work/$1/compile_commands.json"
  output=$("$root/scripts/static-checks.sh" "$work/$1" 2>&1)
  status=$?
}

fail() {
  echo "FAIL: $1" >&2
  printf '%s\n' "$output" >&2
  failures=$((failures + 1))
}

check clean.cpp
[ "$status" -eq 0 ] || fail "clean.cpp: exit $status, expected 0"
grep -q 'static checks: no findings' <<<"$output" || fail "clean.cpp: no all-clear line"

check used_after_move.cpp
[ "$status" -eq 1 ] || fail "used_after_move.cpp: exit $status, expected 1"
grep -q 'used_after_move.cpp:10:.*\[bugprone-use-after-move' <<<"$output" ||
  fail "used_after_move.cpp: clang-tidy did not name the use after move on line 10"

check leaked.cpp
[ "$status" -eq 1 ] || fail "leaked.cpp: exit $status, expected 1"
grep -q 'leaked.cpp:7:.*\[memleak\]' <<<"$output" || fail "leaked.cpp: cppcheck did not name the leak on line 7"
if grep -q 'warnings-as-errors' <<<"$output"; then
  fail "leaked.cpp: clang-tidy reported it too; the case no longer shows cppcheck failing the run alone"
fi

[ "$failures" -eq 0 ] && echo "static checks: 3 fixtures judged as expected"
exit $((failures > 0))
