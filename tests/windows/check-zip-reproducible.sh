#!/usr/bin/env bash
# check-zip-reproducible.sh BUILD_DIR PORTABLE_ZIP_SCRIPT
#
# The portable zip written twice from one build tree is the same file, byte
# for byte, and is made so that it stays so: its entries in sorted order,
# every one at SOURCE_DATE_EPOCH's time, none with extra fields, all in one
# folder of the zip's name.
#
# Exit status 0 on success, 1 on failure.
set -uo pipefail

build=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 2023-11-14 22:13:20 UTC, a time no file of the build tree has.
export SOURCE_DATE_EPOCH=1700000000
for run in first second; do
    if ! cmake -DOUTPUT="$work/$run/portable.zip" -DFOLDER="portable folder" -DBUILD_DIR="$build" -DSTRIP=ON \
        -P "$script" >"$work/$run.log" 2>&1; then
        cat "$work/$run.log" >&2
        echo "FAIL: the $run zip could not be written" >&2
        exit 1
    fi
done
status=0
cmp "$work/first/portable.zip" "$work/second/portable.zip" || {
    echo "FAIL: two zips of the same build tree differ" >&2
    status=1
}
python3 - "$work/first/portable.zip" <<'PYTHON' || status=1
import sys
import zipfile

entries = zipfile.ZipFile(sys.argv[1]).infolist()
names = [entry.filename for entry in entries]
problems = []
if names != sorted(names):
    problems.append(f"entries not in sorted order: {names}")
for entry in entries:
    if not entry.filename.startswith("portable folder/"):
        problems.append(f"{entry.filename} is outside the zip's folder")
    if entry.date_time != (2023, 11, 14, 22, 13, 20):
        problems.append(f"{entry.filename} has the time {entry.date_time}")
    if entry.extra:
        problems.append(f"{entry.filename} carries extra fields {entry.extra!r}")
for wanted in ("quibbo-keys.exe", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt", "README.txt"):
    if f"portable folder/{wanted}" not in names:
        problems.append(f"{wanted} is not in the zip")
for problem in problems:
    print("FAIL:", problem, file=sys.stderr)
if not problems:
    print(f"{len(entries)} entries: " + ", ".join(names))
sys.exit(1 if problems else 0)
PYTHON
exit "$status"
