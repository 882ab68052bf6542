#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# The Windows programs are linked statically (Qt, the C++ run-time, winpthread):
# the only DLLs they import are Windows' own, so that the .exe files run when
# copied alone. Each is marked terminal-server aware, so that on a Remote
# Desktop host GetWindowsDirectoryW gives the shared Windows folder, and
# carries its manifest and version information (program_resources.py).
#   imports_test.sh OBJDUMP VERSION PROGRAM.exe...
# OBJDUMP is x86_64-w64-mingw32-objdump, VERSION the project's ("1.0.0").
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
objdump=$1
version=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

# DLLs that every Windows 10 and 11 has in System32, and the API sets
# (api-ms-win-*), which the loader maps onto them.
windows_dlls=(advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll
  d3d11.dll d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll
  mpr.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll setupapi.dll shcore.dll shell32.dll
  shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll
  wtsapi32.dll)
windows_dll_list=" ${windows_dlls[*]} "

for program in "$@"; do
  [ -f "$program" ] || fail "no $program (scripts/build-windows.sh builds it)"
  headers=$("$objdump" -p "$program")
  dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
  # Every program imports kernel32: an empty list means the table was not read.
  grep -qx kernel32.dll <<<"$dlls" || fail "$program: no import table read ($dlls)"
  foreign=$(for dll in $dlls; do
              [[ $windows_dll_list == *" $dll "* || $dll == api-ms-win-* ]] || echo "$dll"
            done)
  [ -z "$foreign" ] || fail "$(basename "$program") imports DLLs that are not Windows' own: $(echo $foreign)"
  echo "ok: $(basename "$program") imports only Windows' DLLs: $(echo $dlls)"
  grep -qw TERMINAL_SERVICE_AWARE <<<"$headers" || fail "$(basename "$program") is not marked terminal-server aware"
  echo "ok: $(basename "$program") is marked terminal-server aware"
  python3 "$here/program_resources.py" "$program" "$version"
done
