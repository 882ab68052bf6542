#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Signs Windows programs and installers (Authenticode, SHA-256) in place with
# osslsigncode, with the certificate that the environment names:
#   ZORVICK_SIGN_PKCS12         the code-signing certificate with its private key
#                               (and the certificates between it and its root),
#                               a .p12 or .pfx file
#   ZORVICK_SIGN_PASSWORD_FILE  a file whose first line is that file's password
#                               (not needed when it has none)
#   ZORVICK_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server, optional: its
#                               counter-signature keeps the signature valid
#                               after the certificate expires
# Usage: scripts/sign-windows.sh FILE...
# Each file is signed into a new file beside it, which then takes the file's
# name: a signing that fails leaves the file as it was, and stops the script
# with a non-zero status. scripts/build-windows.sh calls it when
# ZORVICK_SIGN_PKCS12 is set.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || { echo "usage: $0 FILE..." >&2; exit 2; }
pkcs12=${ZORVICK_SIGN_PKCS12:-}
[ -n "$pkcs12" ] || { echo "$0: ZORVICK_SIGN_PKCS12 names no certificate" >&2; exit 2; }
[ -f "$pkcs12" ] || { echo "$0: no certificate file $pkcs12" >&2; exit 2; }
command -v osslsigncode >/dev/null ||
  { echo "$0: osslsigncode is missing (scripts/install-deps.sh windows installs it)" >&2; exit 2; }

# The name and address that Windows shows with the signature (in the prompt
# for administrator rights): the project's own, from CMakeLists.txt.
homepage=$(sed -n 's/.*HOMEPAGE_URL "\([^"]*\)".*/\1/p' "$source_dir/CMakeLists.txt")
options=(-pkcs12 "$pkcs12" -h sha256 -n Zorvick)
[ -z "$homepage" ] || options+=(-i "$homepage")
if [ -n "${ZORVICK_SIGN_PASSWORD_FILE:-}" ]; then
  [ -f "$ZORVICK_SIGN_PASSWORD_FILE" ] ||
    { echo "$0: no password file $ZORVICK_SIGN_PASSWORD_FILE" >&2; exit 2; }
  # Read by osslsigncode from the file: a password on the command line would
  # show in the process list.
  options+=(-readpass "$ZORVICK_SIGN_PASSWORD_FILE")
fi
[ -z "${ZORVICK_SIGN_TIMESTAMP_URL:-}" ] || options+=(-ts "$ZORVICK_SIGN_TIMESTAMP_URL")

for file in "$@"; do
  [ -f "$file" ] || { echo "$0: no file $file" >&2; exit 1; }
  signed=$(mktemp "$file.signing.XXXXXX")
  # osslsigncode writes a new file; it must not exist yet.
  rm -f "$signed"
  if ! log=$(osslsigncode sign "${options[@]}" -in "$file" -out "$signed" 2>&1); then
    rm -f "$signed"
    printf '%s\n' "$log" >&2
    echo "$0: could not sign $file" >&2
    exit 1
  fi
  chmod --reference="$file" "$signed"
  mv -f "$signed" "$file"
  echo "Signed $file"
done
