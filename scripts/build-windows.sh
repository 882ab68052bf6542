#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# From a fresh Debian 12 machine: the whole game as a Windows program, built
# here with mingw-w64.
#   1. installs what is missing (scripts/install-deps.sh windows);
#   2. builds Qt for Windows once, into a cache that later runs reuse
#      (scripts/build-qt-windows.sh, about 30 minutes on 2 cores);
#   3. builds zorvick.exe and zorvick-watchdog.exe (configure preset
#      windows-cross, build-windows-cross/), which import only Windows' own
#      DLLs;
#   4. makes what a teacher copies (scripts/package-windows.sh):
#      build-windows-cross/zorvick-<version>-windows.zip (the two programs, the
#      licence, a read-me) and build-windows-cross/zorvick-<version>-setup.exe
#      (an NSIS installer), signed when ZORVICK_SIGN_PKCS12 names a certificate
#      (scripts/sign-windows.sh).
# Usage: scripts/build-windows.sh [--qt-only]
#   --qt-only   steps 1 and 2 only (to fill the cache ahead of time)
# Prints the cache's folder as "Qt for Windows: DIR" and the two files made.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
qt_only=false
case "${1:-}" in
  --qt-only) qt_only=true ;;
  '') ;;
  *) echo "usage: $0 [--qt-only]" >&2; exit 2 ;;
esac
jobs=$(nproc)

scripts/install-deps.sh windows

qt_line=$(scripts/build-qt-windows.sh | tail -n 1)
echo "$qt_line"
qt_dir=${qt_line#Qt for Windows: }
[ "$qt_dir" != "$qt_line" ] && [ -d "$qt_dir" ] || { echo "scripts/build-qt-windows.sh named no Qt folder" >&2; exit 1; }
$qt_only && exit 0

# --- The game -----------------------------------------------------------------

export ZORVICK_QT_WINDOWS=$qt_dir
build_dir=$source_dir/build-windows-cross
# A build folder made against another Qt for Windows (older options) starts
# afresh: its cache keeps that Qt's paths.
if [ -f "$build_dir/CMakeCache.txt" ] &&
   ! grep -qxF "Qt6_DIR:PATH=$qt_dir/lib/cmake/Qt6" "$build_dir/CMakeCache.txt"; then
  echo "build-windows-cross/ was built against another Qt for Windows; building it afresh" >&2
  rm -rf "$build_dir"
fi
started=$SECONDS
cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross -j "$jobs"
echo "The game for Windows built in $((SECONDS - started)) s"

# --- What the teacher copies ----------------------------------------------------

scripts/package-windows.sh "$build_dir"
