#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Installs the Debian packages needed to build, run and test Zorvick.
# Usage: scripts/install-deps.sh [run|test]   (default: test, which is a superset)
set -euo pipefail
what=${1:-test}

build_pkgs=(cmake ninja-build g++ pkg-config
            qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins
            libx11-dev libxrandr-dev
            fonts-noto-cjk fonts-noto-core fonts-roboto-unhinted)
run_pkgs=(qt6-wayland xdotool xdg-utils xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils x11-utils openbox xauth x11-apps imagemagick)
test_pkgs=(mingw-w64 clang-format git weston fonts-dejavu-core
           dbus-daemon libglib2.0-bin at-spi2-core python3-gi gir1.2-atspi-2.0 procps)

pkgs=("${build_pkgs[@]}")
case "$what" in
  run)  pkgs+=("${run_pkgs[@]}") ;;
  test) pkgs+=("${run_pkgs[@]}" "${test_pkgs[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
