#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Runs one ctest test preset (CMakePresets.json) of a configured build, as many
# tests at a time as there are cores (or CTEST_PARALLEL_LEVEL). ctest counts a skipped test as passed;
# here any test that did not run fails the run, named with the reason it gave
# (the line saying skipped, else its last line).
#   scripts/run-tests.sh PRESET [ctest options...]     e.g. run-tests.sh e2e -R stall
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: $0 PRESET [ctest options...]" >&2; exit 2; }
preset=$1
shift
report=$(mktemp)
trap 'rm -f "$report"' EXIT
ctest --preset "$preset" -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-junit "$report" "$@"
python3 - "$report" "$preset" <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

report, preset = sys.argv[1:]
not_run = []
for case in ET.parse(report).getroot().iter("testcase"):
    if case.get("status") == "run" and case.find("skipped") is None:
        continue
    output = (case.findtext("system-out") or "").strip().splitlines()
    reasons = [line for line in output if re.search(r"skipped: |cannot start", line)] or output
    not_run.append(f"  {case.get('name')}: {reasons[-1] if reasons else case.get('status')}")
if not_run:
    print(f"FAIL: {len(not_run)} test(s) of preset {preset} did not run:", file=sys.stderr)
    print("\n".join(not_run), file=sys.stderr)
    sys.exit(1)
PY
