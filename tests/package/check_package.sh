#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Checks the game's Debian package as a teacher's PC would meet it:
#   tests/package/check_package.sh build-package/zorvick_<version>_amd64.deb
# - its name, control fields and dependencies (libraries, fonts, xdg-utils,
#   Qt's Wayland plugin);
# - exactly the files an installation needs, nothing from the tests;
# - lintian without errors (everything it says is printed);
# - the desktop entry and the AppStream metainfo pass their validators, the
#   icons have the sizes their folders say, and the changelog, metainfo and
#   manual page name the package's version;
# - unpacked into a scratch root, the installed game started through its menu
#   entry on a virtual X server finds its watchdog in libexec, shows its
#   window, and Exit puts the display mode back (installed_game_test.sh).
# Needs dpkg-deb, lintian, appstreamcli, desktop-file-validate, python3, gio
# and what scripts/with-xorg.sh and tests/e2e/lib.sh need; run as root here
# (Xorg).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

[ $# -eq 1 ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$1
[ -f "$deb" ] || fail "no package at $deb"
for tool in dpkg-deb lintian appstreamcli desktop-file-validate python3 gio; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh test)"
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zorvick-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
app_id=io.github.zorvick.zorvick

# --- Control fields -----------------------------------------------------------
echo "--- dpkg-deb -I $deb"
dpkg-deb -I "$deb" || fail "dpkg-deb cannot read $deb"
field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
[ "$(basename "$deb")" = "zorvick_${version}_amd64.deb" ] ||
  fail "the package file is $(basename "$deb"), expected zorvick_${version}_amd64.deb"
[ "$(field Package)" = zorvick ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[[ $(field Section) =~ ^(games|education)$ ]] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for need in libqt6core6 libqt6gui6 libqt6widgets6 libx11-6 libxrandr2 \
            fonts-noto-cjk fonts-roboto-unhinted xdg-utils qt6-wayland qt6-translations-l10n; do
  grep -Eq "(^|, )$need( \(|,|$)" <<<"$depends" || fail "Depends lacks $need: $depends"
done
ok "zorvick $version for amd64 in $(field Section); Depends has the Qt libraries, the fonts, xdg-utils, qt6-wayland, Qt's translations"

# --- Files ----------------------------------------------------------------------
expected_files=(
  usr/bin/zorvick
  usr/libexec/zorvick/zorvick-watchdog
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/doc/zorvick/changelog.gz
  usr/share/doc/zorvick/copyright
  usr/share/man/man6/zorvick.6.gz
  usr/share/icons/hicolor/scalable/apps/zorvick.svg
)
for size in 16 22 24 32 48 64 128 256; do
  expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/zorvick.png")
done
echo "--- dpkg -c $deb"
dpkg -c "$deb"
# Everything but folders, as paths below the root.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/files"
printf '%s\n' "${expected_files[@]}" | sort >"$work/expected"
diff "$work/expected" "$work/files" >"$work/files.diff" ||
  { cat "$work/files.diff" >&2; fail "the package's files differ from the expected ones (< missing, > unexpected)"; }
ok "the package holds exactly the ${#expected_files[@]} files of an installation"

# --- lintian ------------------------------------------------------------------
echo "--- lintian $deb"
lintian_status=0
lintian --fail-on error --pedantic --display-info "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian"
[ "$lintian_status" = 0 ] || fail "lintian found errors (status $lintian_status)"
grep -q '^E: ' "$work/lintian" && fail "lintian reported errors"
ok "lintian: no errors ($(grep -c '^W: ' "$work/lintian") warnings)"

# --- The unpacked installation ---------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
grep -qx 'Categories=Education;[A-Za-z;]*' "$desktop" || fail "the menu entry is not in Education: $(grep '^Categories=' "$desktop")"
ok "desktop-file-validate accepts the menu entry"

appstreamcli validate --pedantic --strict --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --pedantic --strict --no-net "$root" || fail "appstreamcli rejects the installed tree"
ok "appstreamcli validate --pedantic --strict: metainfo and installed tree accepted"

python3 "$here/check_installed_data.py" "$root" "$version" || fail "installed data"

# --- The installed game -----------------------------------------------------------
echo "--- the installed game, started from its menu entry"
"$source_dir/scripts/with-xorg.sh" --size 1920x1080 -- "$here/installed_game_test.sh" "$root" ||
  fail "the installed game"
ok "package $(basename "$deb") checked"
