#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# From a fresh Debian 12 machine: install what is missing, build everything,
# check the project's own code with clang-tidy and cppcheck, and run every test
# (unit, widget and end-to-end on a virtual X server); build it all once more
# under AddressSanitizer + UBSan (with LeakSanitizer) and run the unit and
# widget tests there; build the fuzz targets with clang and give each a few
# seconds; last, build the Debian package and check it (tests/package/).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh test
scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVICK_WERROR=ON -DBUILD_TESTING=ON
cmake --build build -j "$jobs"
# Over build/'s compile database; any finding stops the run here, before the slower stages.
scripts/static-checks.sh build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVICK_WERROR=ON \
      -DZORVICK_SANITIZE=ON -DZORVICK_RULES_ONLY=OFF -DBUILD_TESTING=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --label-exclude e2e

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVICK_WERROR=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DZORVICK_FUZZ=ON -DBUILD_TESTING=ON
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

ctest --test-dir build --output-on-failure -j "$jobs"

# The Debian package, built by the package command, checked and started.
scripts/package.sh
# Built with BUILD_TESTING off: not one test or benchmark compiled.
if ctest --test-dir build-package -N | grep -q 'Test *#' || [ -e build-package/tests ] || [ -e build-package/bench ]; then
  echo "FAIL: the package build compiled tests or benchmarks" >&2
  exit 1
fi
tests/package/check_package.sh "$(ls build-package/zorvick_*_amd64.deb)"
