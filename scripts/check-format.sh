#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Fails when a tracked C++ file does not match the project's .clang-format.
# Debian 12's clang-format (14) is the reference; another version may format
# a few constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# One clang-format for all files; each finding begins with its file's name.
if out=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  bad=()
else
  mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)
  if [ ${#bad[@]} -eq 0 ]; then
    echo "$out" >&2
    echo "check-format: clang-format failed" >&2
    exit 1
  fi
fi
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: ${#bad[@]} file(s) do not match .clang-format (run clang-format -i on them):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} C++ files match .clang-format"
