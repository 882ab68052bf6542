#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# From a fresh Debian 12 machine: install what is missing, then pass the whole
# gate, cheapest failures first (CI runs exactly this, .ci/run):
#   format      the C++ files match .clang-format
#   build       the game, its tests and benchmarks (preset main, build/)
#   quick       the unit and widget tests (test preset quick)
#   static      clang-tidy and cppcheck over build/'s compile database, and
#               the static checks' own test (test preset static)
#   end-to-end  the program on virtual X servers and weston, the Windows build
#               under Wine, the cross compiles (test preset e2e)
#   sanitizer   the unit and widget tests built again with clang under
#               AddressSanitizer + UBSan (with LeakSanitizer) and run there
#   fuzz        the fuzz targets and what they link, instrumented with clang,
#               each target a few seconds
#   package     the Debian package built (scripts/package.sh) and checked
#   windows     the whole game for Windows (scripts/build-windows.sh: Qt for
#               Windows once into the user's cache, about 30 minutes the first
#               time; then the game, the zip and the installer), its imports,
#               the game and its installer under Wine (test preset windows)
# Every test must run: one skipped for something this machine lacks (root for
# Xorg, weston, wine64, mingw-w64) fails the gate with its reason
# (scripts/run-tests.sh).
#
#   scripts/test.sh --quick   the quick loop: build build/ and run the unit and
#                             widget tests, nothing else
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
  --quick) quick=true ;;
  '') ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
jobs=$(nproc)
stage() { echo "== $1 (at $SECONDS s)"; }

# What the format check and the build need comes first. The rest (fonts, X servers,
# Wine, mingw-w64, clang, input methods: most of a fresh machine's set-up) is
# installed beside the format check and the build, and waited for before the tests.
scripts/install-deps.sh build format
tools_log=$(mktemp)
scripts/install-deps.sh test >"$tools_log" 2>&1 &
tools=$!
# However this ends (an early failure such as the format check), the install is let
# finish: a dpkg cut short leaves the machine half set up and its lock held.
finish_tools() {
  if kill -0 "$tools" 2>/dev/null; then
    echo "Waiting for the test tools' install to finish" >&2
    wait "$tools" || true
  fi
  rm -f "$tools_log"
}
trap finish_tools EXIT

if ! $quick; then
  stage format
  scripts/check-format.sh
fi

stage build
cmake --preset main >/dev/null
cmake --build --preset main -j "$jobs"

if ! wait "$tools"; then
  cat "$tools_log" >&2
  echo "FAIL: the test tools could not be installed" >&2
  exit 1
fi
if [ -s "$tools_log" ]; then
  cat "$tools_log"
  # Configured again: the tests that need the cross compilers and Wine find them now.
  cmake --preset main >/dev/null
  cmake --build --preset main -j "$jobs"
fi

stage "unit and widget tests"
scripts/run-tests.sh quick
$quick && exit 0

stage "static checks"
scripts/static-checks.sh build
scripts/run-tests.sh static

stage end-to-end
scripts/run-tests.sh e2e

stage sanitizer
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
scripts/run-tests.sh sanitize

stage fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
scripts/run-tests.sh fuzz

stage package
scripts/package.sh
# Built with BUILD_TESTING off: not one test or benchmark compiled.
# (Read whole first: grep -q would stop reading early and, under pipefail, fail ctest.)
package_tests=$(ctest --test-dir build-package -N)
if grep -q 'Test *#' <<<"$package_tests" || [ -e build-package/tests ] || [ -e build-package/bench ]; then
  echo "FAIL: the package build compiled tests or benchmarks" >&2
  exit 1
fi
tests/package/check_package.sh "$(ls build-package/zorvick_*_amd64.deb)"

stage windows
scripts/build-windows.sh
scripts/run-tests.sh windows
stage "gate passed"
