#!/usr/bin/env bash
# Keys per second through quibbo-keys reading a one-million-key stream from
# standard input (plain output), in the optimised build of the bench preset.
# Prints the best of a few runs, with the time of each.
#
# Usage: scripts/bench-keys-stdin.sh [KEYS [RUNS]]   (default 1000000 keys, 5 runs)
set -euo pipefail
cd "$(dirname "$0")/.."

keys_wanted=${1:-1000000}
runs=${2:-5}

cmake --preset bench >/dev/null
cmake --build --preset bench --target quibbo-keys -j "$(nproc)" >/dev/null
program=build/bench/cli/quibbo-keys

# The calculation of bench/KeyBenchmark.cpp, repeated; Clear at its end keeps
# every repetition alike.
unit="12 + 34 * 5 = sqrt MS C ( 7 - 2 ) / 3 = INV sin INV 45 cos MR + 1.5 x^2 =
2 y^x 3 = pi * 2 = 1/x log deg/rad 30 tan deg/rad 9 +/- % <-- C"
# A token of digits and points is one key per character.
unit_keys=$(printf '%s\n' "$unit" | awk '{ for (i = 1; i <= NF; i++) n += ($i ~ /^[0-9.]+$/) ? length($i) : 1 } END { print n }')
repeats=$(( (keys_wanted + unit_keys - 1) / unit_keys ))
keys=$(( repeats * unit_keys ))

stream=$(mktemp)
trap 'rm -f "$stream"' EXIT
awk -v unit="$unit" -v n="$repeats" 'BEGIN { for (i = 0; i < n; i++) print unit }' > "$stream"

# Check that the stream runs to its end before timing it.
"$program" < "$stream" > /dev/null

best_ns=0
for ((run = 1; run <= runs; run++)); do
    start=$(date +%s%N)
    "$program" < "$stream" > /dev/null
    end=$(date +%s%N)
    ns=$(( end - start ))
    printf 'run %d: %d keys in %d.%03d s\n' "$run" "$keys" $(( ns / 1000000000 )) $(( ns / 1000000 % 1000 ))
    if [ "$best_ns" -eq 0 ] || [ "$ns" -lt "$best_ns" ]; then
        best_ns=$ns
    fi
done

printf 'quibbo-keys from stdin: %d keys/s (best of %d runs, %d keys, %d bytes)\n' \
    $(( keys * 1000000000 / best_ns )) "$runs" "$keys" "$(wc -c < "$stream")"
