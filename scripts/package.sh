#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# From a fresh Debian 12 machine: install what is missing, build the game
# (release build with Debian's hardening flags, no tests) and make its Debian
# package, build-package/zorvick_<version>_amd64.deb. Prints the package's name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

# The preset takes its compiler and linker flags from these variables: Debian's
# hardening, bind-now included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f build-package/zorvick_*.deb
cmake --build build-package --target package >/dev/null
deb=$(ls build-package/zorvick_*_amd64.deb)
echo "Package: $deb"
