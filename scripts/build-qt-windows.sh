#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Qt for Windows, built once with mingw-w64, statically, from Debian's own
# source of the Qt it has installed (so that its moc, uic and rcc fit): into
# ${XDG_CACHE_HOME:-~/.cache}/zorvick/qt-<version>-<hash of the options>, which
# later runs reuse (about 30 minutes on 2 cores the first time). Takes Qt's
# source with `apt-get source`, adding deb-src entries for Debian's archive
# when there are none. Needs what `scripts/install-deps.sh windows` installs.
# Usage: scripts/build-qt-windows.sh
# Says what it does on standard error; prints the cache's folder on standard
# output, as "Qt for Windows: DIR".
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
# shellcheck source=SCRIPTDIR/as-root.sh
source scripts/as-root.sh
jobs=$(nproc)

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

# Makes `apt-get source` work: a deb-src entry beside each entry of Debian's own
# archive (deb.debian.org, security.debian.org, a mirror under debian.org), in
# the form the machine uses (deb822 .sources files or one-line lists). Other
# archives that happen to have "debian" in their address are left alone.
debian_archive='https?://([a-z0-9-]+[.])*debian[.]org/'
add_deb_src() {
  local deb822 classic
  deb822=$(for f in /etc/apt/sources.list.d/*.sources; do
             [ -e "$f" ] || continue
             # Each stanza of type deb from Debian's archive, as deb-src.
             awk -v archive="$debian_archive" 'BEGIN { RS = ""; ORS = "\n\n" }
                  /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && !/(^|\n)Enabled: *no/ {
                    if (!match($0, /(^|\n)URIs:[^\n]*/)) next
                    uris = substr($0, RSTART, RLENGTH)
                    if (uris !~ archive) next
                    sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
           done)
  classic=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            grep -E "^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?$debian_archive" |
            sed 's/^[[:space:]]*deb[[:space:]]/deb-src /' || true)
  if [ -z "$deb822" ] && [ -z "$classic" ]; then
    echo "No entry of Debian's archive in apt's sources to take Qt's source from" >&2
    exit 1
  fi
  if [ -n "$deb822" ]; then
    printf '%s\n' "$deb822" | as_root tee /etc/apt/sources.list.d/zorvick-deb-src.sources >/dev/null
  fi
  if [ -n "$classic" ]; then
    printf '%s\n' "$classic" | as_root tee /etc/apt/sources.list.d/zorvick-deb-src.list >/dev/null
  fi
  echo "Added deb-src entries for Qt's source: /etc/apt/sources.list.d/zorvick-deb-src.*" >&2
  apt_get update -qq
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
  echo "Getting Qt's source (qt6-base $qt_deb_version) from Debian" >&2
  (cd "$qt_work" && apt-get source -qq "qt6-base=$qt_deb_version" >/dev/null)
  local src
  src=$(find "$qt_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$src" ] || { echo "apt-get source gave no qt6-base folder" >&2; exit 1; }
  echo "Configuring Qt $qt_version for Windows ($qt_dir)" >&2
  cmake -S "$src" -B "$qt_work/build" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt_dir" "${qt_options[@]}" >"$qt_work/configure.log" 2>&1 ||
    { tail -n 40 "$qt_work/configure.log" >&2; exit 1; }
  local started=$SECONDS
  echo "Building Qt for Windows, $jobs jobs (about 30 minutes on 2 cores)" >&2
  cmake --build "$qt_work/build" -j "$jobs" >"$qt_work/build.log" 2>&1 ||
    { tail -n 40 "$qt_work/build.log" >&2; exit 1; }
  DESTDIR="$qt_work/stage" cmake --install "$qt_work/build" >/dev/null
  mv "$qt_work/stage$qt_dir" "$qt_dir"
  rm -rf "$qt_work"
  trap - EXIT
  echo "Qt for Windows built in $(((SECONDS - started) / 60)) minutes" >&2
}

exec 9>"$cache_root/qt-build.lock"
if ! flock -n 9; then
  echo "Waiting for another build of Qt for Windows to finish (lock $cache_root/qt-build.lock)" >&2
  flock 9
fi
if [ ! -d "$qt_dir" ]; then
  build_qt
fi
flock -u 9
echo "Qt for Windows: $qt_dir"
