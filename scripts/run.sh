#!/usr/bin/env bash
# From a fresh Debian 12 machine: install what is missing, build and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
exec build/startup/zorvick
