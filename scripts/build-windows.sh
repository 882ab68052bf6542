#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# From a fresh Debian 12 machine: the whole game as a Windows program, built
# here with mingw-w64.
#   1. installs what is missing (scripts/install-deps.sh windows);
#   2. builds Qt for Windows, statically, from Debian's own source of the Qt
#      it has installed (so that its moc, uic and rcc fit), once: into
#      ${XDG_CACHE_HOME:-~/.cache}/zorvick/qt-<version>-<hash of the options>,
#      which later runs reuse (about 30 minutes on 2 cores the first time);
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

# --- Qt for Windows -----------------------------------------------------------

# The Qt whose host tools are installed; its source package has the same version.
qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${qt_deb_version%%+*}
qt_version=${qt_version%%-*}

# Only what the game uses: Widgets on the Windows platform plugin (DirectWrite
# fonts, the raster paint engine), accessibility for screen readers, the
# pictures' PNG and JPEG. The third-party libraries come from Qt's own copies,
# built in. -O1 everywhere (Qt would raise its core and GUI libraries to -O3)
# keeps the first build short; the game's drawing does not notice. Direct2D
# stays: in Qt 6.4 the DirectWrite fonts are built only with it, and the
# platform plugin cannot link without them.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
  -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_testlib=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_graphicsview=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
)
toolchain=$source_dir/cmake/toolchains/mingw-w64-x86_64.cmake
compiler_version=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
# What makes one Qt build differ from another: the source, the options, the
# compiler and the toolchain file's settings (not its comments).
qt_hash=$( { echo "$qt_deb_version"; printf '%s\n' "${qt_options[@]}"; echo "$compiler_version"
             grep -v '^[[:space:]]*#' "$toolchain"; } | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/zorvick
mkdir -p "$cache_root"
# Qt's configure refuses a build folder whose path goes through a symlink, as
# it does where the home folder or ~/.cache is one: the cache's real path is used.
cache_root=$(realpath "$cache_root")
qt_dir=$cache_root/qt-$qt_version-$qt_hash

# Makes `apt-get source` work: a deb-src entry beside each Debian deb entry,
# in the form the machine uses (deb822 .sources files or one-line lists).
add_deb_src() {
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  local deb822 classic
  deb822=$(for f in /etc/apt/sources.list.d/*.sources; do
             [ -e "$f" ] || continue
             # Each stanza of type deb from a Debian archive, as deb-src.
             awk 'BEGIN { RS = ""; ORS = "\n\n" }
                  /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ && !/(^|\n)Enabled: *no/ {
                    sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
           done)
  classic=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' || true)
  if [ -n "$deb822" ]; then
    printf '%s\n' "$deb822" | "${sudo[@]}" tee /etc/apt/sources.list.d/zorvick-deb-src.sources >/dev/null
  fi
  if [ -n "$classic" ]; then
    printf '%s\n' "$classic" | "${sudo[@]}" tee /etc/apt/sources.list.d/zorvick-deb-src.list >/dev/null
  fi
  if [ -z "$deb822" ] && [ -z "$classic" ]; then
    echo "No Debian archive in the apt sources to take Qt's source from" >&2
    exit 1
  fi
  echo "Added deb-src entries for Qt's source: /etc/apt/sources.list.d/zorvick-deb-src.*" >&2
  "${sudo[@]}" apt-get update -qq
}

build_qt() {
  # Everything happens in a folder of its own; the cache's folder appears only
  # when Qt is installed in full, so a build that is killed leaves no half.
  # What a killed build left is removed here (under the lock, so never the
  # folder of a build that is running).
  rm -rf "$cache_root"/.qt-build.*
  qt_work=$(mktemp -d "$cache_root/.qt-build.XXXXXX")
  trap 'rm -rf "$qt_work"' EXIT
  if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    add_deb_src
  fi
  echo "Getting Qt's source (qt6-base $qt_deb_version) from Debian"
  (cd "$qt_work" && apt-get source -qq "qt6-base=$qt_deb_version" >/dev/null)
  local src
  src=$(find "$qt_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$src" ] || { echo "apt-get source gave no qt6-base folder" >&2; exit 1; }
  echo "Configuring Qt $qt_version for Windows ($qt_dir)"
  cmake -S "$src" -B "$qt_work/build" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt_dir" "${qt_options[@]}" >"$qt_work/configure.log" 2>&1 ||
    { tail -n 40 "$qt_work/configure.log" >&2; exit 1; }
  local started=$SECONDS
  echo "Building Qt for Windows, $jobs jobs (about 30 minutes on 2 cores)"
  cmake --build "$qt_work/build" -j "$jobs" >"$qt_work/build.log" 2>&1 ||
    { tail -n 40 "$qt_work/build.log" >&2; exit 1; }
  DESTDIR="$qt_work/stage" cmake --install "$qt_work/build" >/dev/null
  mv "$qt_work/stage$qt_dir" "$qt_dir"
  rm -rf "$qt_work"
  trap - EXIT
  echo "Qt for Windows built in $(((SECONDS - started) / 60)) minutes"
}

exec 9>"$cache_root/qt-build.lock"
flock 9
if [ ! -d "$qt_dir" ]; then
  build_qt
fi
flock -u 9
echo "Qt for Windows: $qt_dir"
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
