#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# From a fresh Debian 12 machine: install what is missing, build everything and
# run every test (unit, widget and end-to-end on a virtual X server), then build
# the rules core once more under AddressSanitizer + UBSan and run its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh test
scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVICK_WERROR=ON
cmake --build build -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVICK_WERROR=ON \
      -DZORVICK_SANITIZE=ON -DZORVICK_RULES_ONLY=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

ctest --test-dir build --output-on-failure -j "$jobs"
