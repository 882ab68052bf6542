#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Builds every layer that needs no Qt (the rules, the display modes, the
# watchdog, the display check program) for 64-bit Windows with mingw-w64,
# warnings as errors: the preset windows-core-cross, in BUILD_DIR.
#   cross_build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$(realpath -m "$2")
cd "$source_dir"
cmake --preset windows-core-cross -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
