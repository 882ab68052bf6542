#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Installs the Debian packages that one or more of these sets need, whichever
# are missing:
#   build            compile the game
#   run              what the game needs while it runs (fonts, link opener, Wayland)
#   virtual-display  a virtual X server to run it on where there is no display
#   package          build the Debian package
#   windows          build the Windows program (scripts/build-windows.sh)
#   format           the format check and the compiler cache (clang-format, ccache)
#   fuzz             the fuzz build: clang and its libFuzzer (scripts/fuzz.sh)
#   test             all of the above, and the test tools
# Usage: scripts/install-deps.sh SET...   (default: test)
# As root it installs them; otherwise through sudo; without sudo it lists what
# to install and fails.
set -euo pipefail
[ $# -gt 0 ] || set -- test

build_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libx11-dev libxrandr-dev libfontconfig-dev)
run_pkgs=(fonts-noto-cjk fonts-roboto-unhinted xdg-utils qt6-wayland qt6-translations-l10n)
virtual_display_pkgs=(xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils x11-utils openbox xauth
                      xdotool imagemagick)
package_pkgs=(dpkg-dev file)
# mingw-w64's compilers, the host tools of the Qt that is built for Windows,
# Qt's Chinese translations to carry along, dpkg-source to unpack Qt's source,
# NSIS for the installer, osslsigncode to sign the programs and the installer.
windows_pkgs=(cmake ninja-build mingw-w64 qt6-base-dev-tools qt6-translations-l10n dpkg-dev nsis osslsigncode)
format_pkgs=(clang-format ccache)
fuzz_pkgs=(clang libclang-rt-14-dev)
test_pkgs=(fonts-noto-core fonts-dejavu-core x11-apps faketime mingw-w64 wine64 git weston
           dbus-daemon libglib2.0-bin at-spi2-core python3-gi gir1.2-atspi-2.0 procps
           lintian appstream desktop-file-utils clang-tidy cppcheck tzdata)
# The Chinese input methods of the end-to-end tests, with their pinyin and the Qt 6
# module for fcitx (Qt brings its own for ibus). Installed without what they only
# recommend, which would bring a desktop's network, location and media services.
test_input_method_pkgs=(ibus ibus-libpinyin fcitx5 fcitx5-chinese-addons fcitx5-frontend-qt6)

pkgs=()
lean_pkgs=()
dpkg_options=()
for set in "$@"; do
  case "$set" in
    build) pkgs+=("${build_pkgs[@]}") ;;
    run) pkgs+=("${run_pkgs[@]}") ;;
    virtual-display) pkgs+=("${virtual_display_pkgs[@]}") ;;
    package) pkgs+=("${build_pkgs[@]}" "${package_pkgs[@]}") ;;
    windows) pkgs+=("${windows_pkgs[@]}") ;;
    format) pkgs+=("${format_pkgs[@]}") ;;
    fuzz) pkgs+=("${build_pkgs[@]}" "${fuzz_pkgs[@]}") ;;
    test) pkgs+=("${build_pkgs[@]}" "${run_pkgs[@]}" "${virtual_display_pkgs[@]}" "${package_pkgs[@]}"
                 "${windows_pkgs[@]}" "${format_pkgs[@]}" "${fuzz_pkgs[@]}" "${test_pkgs[@]}")
          lean_pkgs+=("${test_input_method_pkgs[@]}")
          # The test tools' tens of thousands of files are unpacked without a
          # sync each; a machine that loses power meanwhile runs this again.
          dpkg_options=(-o Dpkg::Options::=--force-unsafe-io) ;;
    *) echo "usage: $0 [build|run|virtual-display|package|windows|format|fuzz|test]..." >&2; exit 2 ;;
  esac
done

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing=()
for p in "${pkgs[@]}"; do
  installed "$p" || missing+=("$p")
done
missing_lean=()
for p in "${lean_pkgs[@]}"; do
  installed "$p" || missing_lean+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0
# Each package once, in the order first asked for.
[ ${#missing[@]} -eq 0 ] || mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')

# shellcheck source=SCRIPTDIR/as-root.sh
source "$(dirname "$0")/as-root.sh"
if ! can_act_as_root; then
  echo "These Debian packages are missing: ${missing[*]} ${missing_lean[*]}" >&2
  echo "Install them as root, then run this command again:" >&2
  [ ${#missing[@]} -eq 0 ] || echo "  apt-get install ${missing[*]}" >&2
  [ ${#missing_lean[@]} -eq 0 ] || echo "  apt-get install --no-install-recommends ${missing_lean[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]} ${missing_lean[*]}"
apt_get update -qq
[ ${#missing[@]} -eq 0 ] || apt_get install -y -qq "${dpkg_options[@]}" "${missing[@]}"
[ ${#missing_lean[@]} -eq 0 ] || apt_get install -y -qq --no-install-recommends "${dpkg_options[@]}" "${missing_lean[@]}"
