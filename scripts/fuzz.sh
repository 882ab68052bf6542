#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Long fuzzing runs: builds the libFuzzer targets and the libraries they link,
# instrumented with clang, in build-fuzz (preset fuzz, apart from the gcc builds) and
# runs each target, one after the other.
# Usage: scripts/fuzz.sh [-runs=N | -max_total_time=SECONDS] [target...]
#   default: -runs=1000000 for every target (the tests labelled fuzz). Other libFuzzer options may follow
#   the first one (-jobs=2, -only_ascii=1...). A failing input is kept as
#   build-fuzz/crash-* (or leak-*, timeout-*); reproduce it with
#   build-fuzz/tests/fuzz/<target> build-fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

options=()
targets=()
for arg in "$@"; do
  case "$arg" in
    -*) options+=("$arg") ;;
    *) targets+=("$arg") ;;
  esac
done
[ ${#options[@]} -gt 0 ] || options=(-runs=1000000)

scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# Every target tests/fuzz/CMakeLists.txt declares: each is also a test of its own name.
[ ${#targets[@]} -gt 0 ] ||
  mapfile -t targets < <(ctest --test-dir build-fuzz -N -L '^fuzz$' | sed -n 's/^ *Test *#[0-9]*: *//p')
[ ${#targets[@]} -gt 0 ] || { echo "zorvick: no fuzz targets in build-fuzz" >&2; exit 1; }

status=0
for target in "${targets[@]}"; do
  echo "== $target ${options[*]}"
  log=build-fuzz/$target.log
  result=0
  FUZZ_ARTIFACTS=build-fuzz tests/fuzz/run.sh "build-fuzz/tests/fuzz/$target" "tests/fuzz/corpus/$target" \
    "${options[@]}" >"$log" 2>&1 || result=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$result" -ne 0 ]; then
    tail -n 40 "$log"
    echo "$target FAILED (exit $result); whole output in $log" >&2
    status=1
  fi
done
exit "$status"
