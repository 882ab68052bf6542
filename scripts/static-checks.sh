#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# Static checks of the project's own code: clang-tidy with the checks in
# .clang-tidy, then cppcheck (warning, performance, portability and style, with
# scripts/cppcheck/). Both read the compile database of a configured build
# (default: build/), so they see each file as the compiler does, but without
# the precompiled Qt headers: each file must include what it uses. Any finding
# fails; a suppression carries its reason where it is written.
#
# Checked: every source of the project's own that the build compiles (not what
# the build generates), and the project's headers they include. Not checked: what the build generates (moc, the .ui headers,
# resources), and the Windows-only files (*_win32.cpp, win32_*.cpp), which a
# Linux build does not compile; the mingw-w64 cross build compiles those with
# -Werror.
#
# Usage: scripts/static-checks.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
jobs=$(nproc)
database=$build/compile_commands.json
if [ ! -f "$database" ]; then
  echo "zorvick: no $database: configure and build $build first" >&2
  exit 2
fi
build=$(cd "$build" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The project's own entries of the database, without the precompiled header
# (each file is read with its own includes alone; clang cannot read GCC's
# precompiled headers anyway): the source list and a database for clang-tidy,
# and one for cppcheck also without the generated include folders, so that the
# moc output a test includes at its end is not read as the test's code.
mkdir "$work/tidy"
python3 - "$database" "$root" "$build" "$work" <<'EOF'
import json, os, re, sys
database, root, build, work = sys.argv[1:]
precompiled = re.compile(
    r"\s(-Winvalid-pch|-Xclang -include-pch -Xclang \S+|(-Xclang )?-include (-Xclang )?\S*cmake_pch\.hxx)(?=\s)")
def inside(path, folder):
    folder = os.path.realpath(folder)
    return os.path.commonpath([path, folder]) == folder
tidy, own = [], []
for entry in json.load(open(database)):
    file = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if not inside(file, root) or inside(file, build):
        continue
    entry = dict(entry)
    entry["command"] = precompiled.sub("", entry["command"])
    tidy.append(dict(entry))
    entry["command"] = re.sub(r"-I\S*_autogen/include\s", "", entry["command"])
    own.append(entry)
if not own:
    sys.exit(f"zorvick: no sources of the project in {database}")
with open(os.path.join(work, "files"), "w") as files:
    files.writelines(sorted(os.path.join(e["directory"], e["file"]) + "\n" for e in own))
# The project's own headers, in the folders of the sources checked; the generated ones
# (ui_*.h from the .ui files, in the build folder) are left to their generator.
folders = sorted({os.path.relpath(os.path.join(e["directory"], e["file"]), root).split(os.sep)[0] for e in own})
with open(os.path.join(work, "header_filter"), "w") as out:
    out.write("^" + re.sub(r"([.+*?()|\[\]{}^$\\])", r"\\\1", os.path.realpath(root)) + "/(" + "|".join(folders)
              + ")/([a-z_]+/){0,2}([^u/][^/]*|u[^i/][^/]*|ui[^_/][^/]*)\\.h$")
with open(os.path.join(work, "tidy", "compile_commands.json"), "w") as out:
    json.dump(tidy, out)
with open(os.path.join(work, "compile_commands.json"), "w") as out:
    json.dump(own, out)
EOF

start=$SECONDS
echo "clang-tidy: $(wc -l <"$work/files") files, $jobs at a time"
# One clang-tidy per file; a file's findings are printed together.
tidy_one() {
  local out
  if ! out=$(clang-tidy -p "$1" --header-filter="$(cat "$1/../header_filter")" --quiet "$2" 2>&1); then
    grep -v ' warnings\? generated\.$' <<<"$out" >&2
    return 1
  fi
}
export -f tidy_one
tidy_failed=0
xargs -a "$work/files" -P "$jobs" -I{} bash -c 'tidy_one "$1" "$2"' _ "$work/tidy" {} || tidy_failed=1
echo "clang-tidy: $((SECONDS - start)) s"

start=$SECONDS
cppcheck_failed=0
# Our library file first: the first definition of a macro wins.
cppcheck --project="$work/compile_commands.json" -j "$jobs" --quiet \
  --enable=warning,performance,portability,style \
  --library=scripts/cppcheck/qttest.cfg --library=qt \
  --suppressions-list=scripts/cppcheck/suppressions.txt --inline-suppr \
  --suppress="*:$build/*" \
  --template='{file}:{line}:{column}: {severity}: {message} [{id}]' \
  --error-exitcode=1 || cppcheck_failed=1
echo "cppcheck: $((SECONDS - start)) s"

if [ "$tidy_failed" -ne 0 ] || [ "$cppcheck_failed" -ne 0 ]; then
  echo "FAIL: static checks found the faults above" >&2
  exit 1
fi
echo "static checks: no findings"
