#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Runs one fuzz target from a copy of its committed seed corpus, so the seeds
# in the tree never change. A failing input is kept as crash-*/leak-*/timeout-*
# in $FUZZ_ARTIFACTS (default: the folder the script was started in); run the
# target with that file as its only argument to reproduce it.
# Usage: run.sh FUZZER SEED_FOLDER [libFuzzer options...]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
fuzzer=$(realpath "$1")
seeds=$(realpath "$2")
shift 2
artifacts=$(realpath "${FUZZ_ARTIFACTS:-$PWD}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus=$(realpath -m "${FUZZ_CORPUS:-$work/corpus}")
mkdir -p "$corpus"
cp "$seeds"/* "$corpus/"
cd "$work"
# Qt keeps growing caches (fonts, styles) for a while, so checking for leaks
# after every input would run LeakSanitizer's full scan nearly every time;
# the check at the end of the run stays.
case $(basename "$fuzzer") in
  fuzz_typing_guard) set -- -detect_leaks=0 "$@" ;;
esac
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
"$fuzzer" -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" "$corpus"
