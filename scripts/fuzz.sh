#!/usr/bin/env bash
# Builds the key fuzzer (clang, address and undefined-behaviour sanitizers)
# and runs it for the given number of seconds, starting from a copy of the
# checked-in seed corpus in the build tree. Any crash, leak, sanitizer report,
# hang or memory blow-up fails the run (non-zero exit); the input that caused
# it is left in build/fuzz/findings/.
#
# Usage: scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: $0 [SECONDS]" >&2
    exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target quibbo_fuzz_keys -j "$(nproc)"

build=build/fuzz
corpus=$build/corpus
findings=$build/findings
rm -rf "$corpus" "$findings"
mkdir -p "$corpus" "$findings"
cp fuzz/corpus/* "$corpus/"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# -timeout: seconds one input may take; -rss_limit_mb: memory of the process;
# -max_len: long pastes come from the run command, not from long inputs.
status=0
"$build/fuzz/quibbo_fuzz_keys" \
    -max_total_time="$seconds" \
    -timeout=25 \
    -rss_limit_mb=2048 \
    -max_len=4096 \
    -print_final_stats=1 \
    -artifact_prefix="$findings/" \
    "$corpus" || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
    echo "fuzz: finding(s) in $findings (exit status $status)" >&2
    exit 1
fi
echo "fuzz: no findings in $seconds s"
