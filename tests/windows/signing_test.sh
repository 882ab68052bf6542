#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Signing the Windows game as a school does with its own certificate
# (scripts/sign-windows.sh, scripts/package-windows.sh), here with a throwaway
# self-signed code-signing certificate that openssl makes in the test's folder.
# `osslsigncode verify` is given that certificate as the trusted root.
#   signing_test.sh SOURCE BUILD LOADER
# SOURCE is the project, BUILD the windows-cross build folder after
# scripts/build-windows.sh (its programs and its unsigned installer), LOADER
# Wine's (Debian: /usr/lib/wine/wine64).
#   1. copies of both programs and of the installer: unsigned they fail the
#      check; signed they pass it, and fail it against another root;
#   2. a wrong password and a time-stamp server that does not answer each
#      fail the signing and leave the file as it was;
#   3. with a time-stamp server (a local RFC 3161 one, `openssl ts`), the
#      signature carries its time stamp;
#   4. the packaging with the certificate: the zip's programs, the uninstaller
#      and the installer are signed; the signed installer installs under Wine,
#      and the programs and the uninstaller it installed are signed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
source "$here/../e2e/lib.sh"
# shellcheck source=SCRIPTDIR/wine.sh
source "$here/wine.sh"

source_dir=$(cd "$1" && pwd) || fail "no folder $1"
build_dir=$(cd "$2" && pwd) || fail "no folder $2"
loader=$3
for tool in osslsigncode openssl makensis python3; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh test)"
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
setup=$build_dir/zorvick-$version-setup.exe
for file in "$build_dir/startup/zorvick.exe" "$build_dir/startup/zorvick-watchdog.exe" "$setup"; do
  [ -f "$file" ] || fail "no $file (scripts/build-windows.sh makes it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvick-signing.XXXXXX")
tsa_pid=
cleanup() {
  [ -z "$tsa_pid" ] || kill "$tsa_pid" 2>/dev/null
  wine_stop
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || fail "no folder $work"

# certificate NAME SUBJECT USAGE: NAME.key and NAME.pem, a self-signed
# certificate for USAGE (codeSigning, timeStamping) valid for two days.
certificate() {
  openssl req -x509 -newkey rsa:2048 -noenc -days 2 -keyout "$1.key" -out "$1.pem" -subj "/CN=$2" \
    -addext "basicConstraints=critical,CA:FALSE" -addext "keyUsage=critical,digitalSignature" \
    -addext "extendedKeyUsage=critical,$3" 2>"$1.log" || { cat "$1.log" >&2; fail "openssl made no certificate $1"; }
}
certificate school "Test school IT" codeSigning
certificate stranger "Someone else" codeSigning
printf 'correct horse\n' >password.txt
openssl pkcs12 -export -inkey school.key -in school.pem -name "Test school IT" -out school.p12 \
  -passout file:password.txt || fail "openssl made no .p12 file"
export ZORVICK_SIGN_PKCS12=$work/school.p12 ZORVICK_SIGN_PASSWORD_FILE=$work/password.txt
unset ZORVICK_SIGN_TIMESTAMP_URL

# signed_by ROOT FILE: the signature of FILE verifies with certificate ROOT.pem
# as the one trusted root, and its time stamp, if any, with tsa.pem (verify.txt
# holds what osslsigncode said).
signed_by() {
  local time_stamps=()
  [ ! -f tsa.pem ] || time_stamps=(-TSA-CAfile tsa.pem)
  osslsigncode verify -CAfile "$1.pem" "${time_stamps[@]}" -in "$2" >verify.txt 2>&1
}
expect_signed() {  # expect_signed FILE...
  local file
  for file in "$@"; do
    signed_by school "$file" || { cat verify.txt >&2; fail "$(basename "$file") does not verify as signed by the school"; }
    grep -q 'Subject: /CN=Test school IT' verify.txt || { cat verify.txt >&2; fail "$file: not the school's signature"; }
  done
}

# --- 1. Copies of the built programs and installer --------------------------
mkdir copies
cp "$build_dir/startup/zorvick.exe" "$build_dir/startup/zorvick-watchdog.exe" "$setup" copies/
copies=(copies/zorvick.exe copies/zorvick-watchdog.exe "copies/$(basename "$setup")")
for file in "${copies[@]}"; do
  ! signed_by school "$file" || fail "unsigned $(basename "$file") passes the check"
done
ok "unsigned, the programs and the installer fail the check"
"$source_dir/scripts/sign-windows.sh" "${copies[@]}" || fail "sign-windows.sh failed"
expect_signed "${copies[@]}"
ok "signed, they verify with the school's certificate as root"
for file in "${copies[@]}"; do
  ! signed_by stranger "$file" || fail "$(basename "$file") verifies against another root"
done
ok "and fail against another root"

# --- 2. Failures leave the file as it was ------------------------------------
cp "$build_dir/startup/zorvick-watchdog.exe" unsigned.exe
before=$(sha256sum <unsigned.exe)
printf 'wrong\n' >wrong-password.txt
if ZORVICK_SIGN_PASSWORD_FILE=$work/wrong-password.txt "$source_dir/scripts/sign-windows.sh" unsigned.exe 2>wrong.err; then
  fail "signing with a wrong password succeeded"
fi
[ "$(sha256sum <unsigned.exe)" = "$before" ] || fail "a failed signing changed the file"
tail -n 1 wrong.err | grep -q 'could not sign' || fail "a wrong password gave no message: $(cat wrong.err)"
# A port that nothing listens on: the one of a server that has just ended.
closed_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
if ZORVICK_SIGN_TIMESTAMP_URL=http://127.0.0.1:$closed_port/ "$source_dir/scripts/sign-windows.sh" unsigned.exe 2>timestamp.err; then
  fail "signing with a time-stamp server that does not answer succeeded"
fi
[ "$(sha256sum <unsigned.exe)" = "$before" ] || fail "a failed time stamp changed the file"
[ -z "$(find . -maxdepth 1 -name '*.signing.*')" ] || fail "a failed signing left $(find . -maxdepth 1 -name '*.signing.*')"
ok "a wrong password or a silent time-stamp server fails and leaves the file as it was"

# --- 3. A time-stamp server ---------------------------------------------------
certificate tsa "Test time stamps" timeStamping
echo 01 >tsa-serial
cat >tsa.cnf <<EOF
[ tsa ]
default_tsa = test_tsa
[ test_tsa ]
serial = $work/tsa-serial
crypto_device = builtin
signer_cert = $work/tsa.pem
signer_key = $work/tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ordering = yes
tsa_name = yes
ess_cert_id_alg = sha256
EOF
# An RFC 3161 server over HTTP: each query answered by `openssl ts -reply`.
cat >tsa.py <<'EOF'
import http.server
import os
import subprocess
import sys

config, port_file = sys.argv[1:]

class TimeStamps(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers["Content-Length"]))
        reply = subprocess.run(["openssl", "ts", "-reply", "-config", config, "-queryfile", "/dev/stdin",
                                "-out", "/dev/stdout"], input=query, capture_output=True)
        if reply.returncode != 0 or self.headers["Content-Type"] != "application/timestamp-query":
            sys.stderr.write(f"time-stamp query refused: {self.headers['Content-Type']}\n{reply.stderr.decode()}")
            self.send_error(400)
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply.stdout)))
        self.end_headers()
        self.wfile.write(reply.stdout)

    def log_message(self, *args):
        pass

server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamps)
with open(port_file + ".new", "w") as f:
    f.write(str(server.server_port))
os.rename(port_file + ".new", port_file)
server.serve_forever()
EOF
python3 tsa.py "$work/tsa.cnf" tsa-port 2>tsa.err &
tsa_pid=$!
wait_for 20 test -s tsa-port || fail "the time-stamp server did not start: $(cat tsa.err)"
cp "$build_dir/startup/zorvick-watchdog.exe" stamped.exe
ZORVICK_SIGN_TIMESTAMP_URL=http://127.0.0.1:$(cat tsa-port)/ "$source_dir/scripts/sign-windows.sh" stamped.exe ||
  fail "signing with a time stamp failed: $(cat tsa.err)"
expect_signed stamped.exe
grep -q 'Timestamp Server Signature verification: ok' verify.txt ||
  { cat verify.txt >&2; fail "the signature carries no valid time stamp"; }
ok "with ZORVICK_SIGN_TIMESTAMP_URL the signature carries the server's time stamp"
kill "$tsa_pid"
tsa_pid=

# --- 4. The packaging, signed -------------------------------------------------
"$source_dir/scripts/package-windows.sh" "$build_dir" "$work/out" >package.out 2>package.err ||
  { cat package.out package.err >&2; fail "package-windows.sh failed"; }
! grep -q 'Not signed' package.err || fail "the packaging says it did not sign: $(cat package.err)"
mkdir unzipped
(cd unzipped && cmake -E tar xf "$work/out/zorvick-$version-windows.zip") || fail "the zip does not unpack"
expect_signed "unzipped/zorvick-$version/zorvick.exe" "unzipped/zorvick-$version/zorvick-watchdog.exe" \
  out/uninstall.exe "out/zorvick-$version-setup.exe"
ok "the zip's programs, the uninstaller and the installer are signed"

wine_prefix "$loader" "$work"
cp "out/zorvick-$version-setup.exe" setup.exe
"$wine" setup.exe /S || fail "the signed installer did not install"
"$wineserver" -w
install_dir="$WINEPREFIX/drive_c/Program Files/Zorvick"
expect_signed "$install_dir/zorvick.exe" "$install_dir/zorvick-watchdog.exe" "$install_dir/uninstall.exe"
ok "the signed installer runs; the programs and the uninstaller it installed are signed"
