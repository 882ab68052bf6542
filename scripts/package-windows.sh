#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# What a teacher copies, from the built Windows game (scripts/build-windows.sh
# builds it, then calls this):
#   OUT/zorvick-<version>-windows.zip   the portable game: the two programs,
#                                       Qt's translations, the licence, a read-me
#   OUT/zorvick-<version>-setup.exe     the NSIS installer (packaging/windows/),
#                                       which carries OUT/uninstall.exe
# Signed when a certificate is given (scripts/sign-windows.sh: ZORVICK_SIGN_PKCS12,
# ZORVICK_SIGN_PASSWORD_FILE, ZORVICK_SIGN_TIMESTAMP_URL): the programs and the
# uninstaller before they go into the zip and the installer, then the installer.
# Unsigned otherwise, which it says in one line.
# Usage: scripts/package-windows.sh [BUILD [OUT]]
#   BUILD  the build folder of preset windows-cross (default build-windows-cross)
#   OUT    where the files go (default BUILD)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=$(realpath "${1:-build-windows-cross}")
out_dir=${2:-$build_dir}
mkdir -p "$out_dir"
out_dir=$(realpath "$out_dir")
[ -f "$build_dir/CMakeCache.txt" ] || { echo "$0: $build_dir is no build folder" >&2; exit 2; }

sign=()
if [ -n "${ZORVICK_SIGN_PKCS12:-}" ]; then
  sign=("$source_dir/scripts/sign-windows.sh")
else
  echo "Not signed: ZORVICK_SIGN_PKCS12 names no certificate (docs/windows.md, \"Signing\")" >&2
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
stage=$out_dir/zorvick-$version
install_dir=$out_dir/install
rm -rf "$stage" "$install_dir"
cmake --install "$build_dir" --prefix "$install_dir" --strip >/dev/null
# The programs and Qt's translations, flat in one folder: the game finds the
# watchdog beside itself and the translations in "translations" there.
mkdir -p "$stage"
cp "$install_dir/bin/zorvick.exe" "$install_dir/bin/zorvick-watchdog.exe" "$stage/"
cp -r "$install_dir/bin/translations" "$stage/"
# Text files as Notepad reads them: CR LF, and the read-me in UTF-8 with its mark.
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
{ printf '\xef\xbb\xbf'; sed "s/@VERSION@/$version/g; s/\$/\r/" packaging/windows/README.txt; } >"$stage/README.txt"

uninstaller=$out_dir/uninstall.exe
makensis -V2 -DVERSION="$version" -DOUTFILE="$uninstaller" packaging/windows/uninstall.nsi
[ ${#sign[@]} -eq 0 ] || "${sign[@]}" "$stage/zorvick.exe" "$stage/zorvick-watchdog.exe" "$uninstaller"

zip=$out_dir/zorvick-$version-windows.zip
rm -f "$zip"
(cd "$out_dir" && cmake -E tar cf "$zip" --format=zip "zorvick-$version")
setup=$out_dir/zorvick-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DUNINSTALLER="$uninstaller" -DOUTFILE="$setup" \
  packaging/windows/zorvick.nsi
[ ${#sign[@]} -eq 0 ] || "${sign[@]}" "$setup"
echo "Portable: $zip"
echo "Installer: $setup"
