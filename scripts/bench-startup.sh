#!/usr/bin/env bash
# Start-up time and memory of quibbo-scientific beside a floor: a bare Qt
# window of the same size with the same controls and no logic
# (bench/startup). Both run on an Xvfb of their own, each run with a fresh
# settings folder; quibbo_map_watch times exec to the first mapped top-level
# window and reads the resident memory one second later. The floor takes the
# size of the program's window as its warm-up run shows it. After a warm-up
# run of each, the pairs run interleaved (floor, program, floor, ...), so
# that a change in the machine's load touches both alike.
#
# Usage: scripts/bench-startup.sh [PAIRS]   (default 10)
# Environment: QUIBBO_BENCH_BUILD_DIR  measure the binaries of this build
#                                      tree instead of building the bench preset
#              QUIBBO_BENCH_DISPLAY    first X display number to try (default 90)
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=${1:-10}
build=${QUIBBO_BENCH_BUILD_DIR:-}
if [ -z "$build" ]; then
    build=build/bench
    [ -f "$build/CMakeCache.txt" ] || cmake --preset bench >/dev/null
    cmake --build --preset bench --target quibbo-scientific quibbo_floor_window quibbo_map_watch -j "$(nproc)" >/dev/null
fi
program=$build/shell/quibbo-scientific
floor=$build/bench/startup/quibbo_floor_window
watch=$build/bench/startup/quibbo_map_watch
for binary in "$program" "$floor" "$watch"; do
    [ -x "$binary" ] || { echo "bench-startup: $binary is missing" >&2; exit 1; }
done

# shellcheck source=scripts/xvfb.sh
. scripts/xvfb.sh
work=$(mktemp -d)
cleanup() {
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
xvfb_start "${QUIBBO_BENCH_DISPLAY:-90}" "$work"
display=$xvfb_display

mkdir -m 700 "$work/runtime"
# Prints "map_ms=... rss_kb=... size=WxH cpu_ms=... runq_ms=..." for one
# start of the command.
measure() {
    local config
    config=$(mktemp -d "$work/config.XXXXXX")
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$work/runtime" \
        "$watch" "$@"
    rm -rf "$config"
}
field() { sed -n "s/.*$1=\([0-9.x]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

warm=$(measure "$program")
size=$(field size "$warm")
floor_command=("$floor" "${size%x*}" "${size#*x}")
measure "${floor_command[@]}" >/dev/null
echo "display $display, window ${size}, $pairs pairs after a warm-up of each"
: >"$work/floor"
: >"$work/program"
for ((pair = 1; pair <= pairs; pair++)); do
    f=$(measure "${floor_command[@]}")
    p=$(measure "$program")
    echo "$f" >>"$work/floor"
    echo "$p" >>"$work/program"
    printf 'pair %2d  floor  %s\n         program %s\n' "$pair" "$f" "$p"
done

floor_size=$(field size "$(head -n 1 "$work/floor")")
[ "$floor_size" = "$size" ] || echo "bench-startup: the floor's window is $floor_size, the program's $size" >&2

floor_map=$(field map_ms "$(cat "$work/floor")" | median)
program_map=$(field map_ms "$(cat "$work/program")" | median)
floor_rss=$(field rss_kb "$(cat "$work/floor")" | median)
program_rss=$(field rss_kb "$(cat "$work/program")" | median)
floor_cpu=$(field cpu_ms "$(cat "$work/floor")" | median)
program_cpu=$(field cpu_ms "$(cat "$work/program")" | median)
floor_runq=$(field runq_ms "$(cat "$work/floor")" | median)
program_runq=$(field runq_ms "$(cat "$work/program")" | median)

# name, program median, floor median, unit, target ratio
report() {
    awk -v name="$1" -v p="$2" -v f="$3" -v unit="$4" -v target="$5" 'BEGIN {
        ratio = p / f
        figure = (unit == "kB") ? "%9.0f %s" : "%9.2f %s"
        printf "%-9s program " figure "  floor " figure "  ratio %.3f  (target <= %.2f: %s)\n",
            name, p, unit, f, unit, ratio, target, ratio <= target ? "met" : "MISSED"
    }'
}
echo "medians:"
report "map time" "$program_map" "$floor_map" ms 1.15
report "RSS" "$program_rss" "$floor_rss" kB 1.10
# Not a target: CPU time to the map barely depends on the machine's load;
# time spent waiting for a CPU shows how much the load added to map time.
awk -v p="$program_cpu" -v f="$floor_cpu" -v pq="$program_runq" -v fq="$floor_runq" 'BEGIN {
    printf "CPU time  program %9.2f ms  floor %9.2f ms  ratio %.3f  (waiting for a CPU: %.2f ms, %.2f ms)\n", p, f, p / f, pq, fq
}'
