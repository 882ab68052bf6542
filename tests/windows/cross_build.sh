#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Builds every layer that needs no Qt (the rules, the display modes, the
# watchdog, the display check program) for 64-bit Windows with mingw-w64,
# warnings as errors.
#   cross_build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir" -B "$build_dir" -G Ninja --toolchain "$source_dir/cmake/toolchains/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVICK_CORE_ONLY=ON -DZORVICK_WERROR=ON -DBUILD_TESTING=OFF \
      "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
