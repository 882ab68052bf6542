# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Wine for the tests of the Windows build: a fresh prefix of the test's own,
# and its end. Sourced after tests/e2e/lib.sh.
#   wine_prefix LOADER DIR   makes a Wine prefix in DIR/prefix with LOADER
#                            (Debian: /usr/lib/wine/wine64); sets wine and
#                            wineserver
#   wine_stop                ends every Windows process of the prefix and its
#                            server (safe to call when none was made)

wine=${wine:-}
wineserver=${wineserver:-}

wine_prefix() {
  wine=$1
  [ -x "$wine" ] || skip "no Wine loader at $wine (Debian package wine64)"
  wineserver=$(dirname "$wine")/wineserver
  # No Gecko or Mono to install, no menu entries or file types on the host.
  export WINEPREFIX=$2/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  local started
  started=$(date +%s.%N)
  "$wine" wineboot --init >/dev/null 2>&1 || fail "wineboot could not make a prefix"
  echo "time: fresh Wine prefix $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
}

wine_stop() {
  [ -n "$wineserver" ] || return 0
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
}
