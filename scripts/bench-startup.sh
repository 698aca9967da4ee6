#!/usr/bin/env bash
# Start-up time and memory of quibbo-scientific beside a floor: a bare Qt
# window of the same size with the same controls and no logic
# (bench/startup). Both run on an Xvfb of their own, each run with a fresh
# settings folder; quibbo_map_watch times exec to the first mapped top-level
# window and reads the resident memory one second later (RSS, its anonymous
# part, and the private dirty pages no other program shares). The floor takes
# the size of the program's window as its warm-up run shows it. After a
# warm-up run of each, the pairs run interleaved (floor, program, floor, ...),
# so that a change in the machine's load touches both alike.
#
# With --instructions, both count instructions instead, under valgrind's
# callgrind, which counts the same on a busy machine as on a quiet one: to the
# mapped window (the first expose) and to the first paint of the keypad (the
# main window's central widget, painted and on the screen). A probe preloaded
# into either program (bench/startup/StartUpProbe.cpp) ends it at that event;
# the hash seed is fixed so that runs repeat. Each count runs ROUNDS times.
#
# Usage: scripts/bench-startup.sh [PAIRS]                  (default 10)
#        scripts/bench-startup.sh --instructions [ROUNDS]  (default 2)
# Environment: QUIBBO_BENCH_BUILD_DIR  measure the binaries of this build
#                                      tree instead of building the bench preset
#              QUIBBO_BENCH_DISPLAY    first X display number to try (default 90)
#              QUIBBO_BENCH_KEEP       with --instructions, a folder to keep
#                                      callgrind's files in, for callgrind_annotate
set -euo pipefail
cd "$(dirname "$0")/.."

mode=wall
if [ "${1:-}" = --instructions ]; then
    mode=instructions
    shift
fi
if [ "$mode" = wall ]; then
    pairs=${1:-10}
else
    rounds=${1:-2}
fi
build=${QUIBBO_BENCH_BUILD_DIR:-}
if [ -z "$build" ]; then
    build=build/bench
    [ -f "$build/CMakeCache.txt" ] || cmake --preset bench >/dev/null
    cmake --build --preset bench --target quibbo-scientific quibbo_floor_window quibbo_map_watch quibbo_startup_probe \
        -j "$(nproc)" >/dev/null
fi
program=$build/shell/quibbo-scientific
floor=$build/bench/startup/quibbo_floor_window
watch=$build/bench/startup/quibbo_map_watch
probe=$(realpath "$build/bench/startup/quibbo_startup_probe.so" 2>/dev/null || true)
for binary in "$program" "$floor" "$watch"; do
    [ -x "$binary" ] || { echo "bench-startup: $binary is missing" >&2; exit 1; }
done
if [ "$mode" = instructions ]; then
    [ -f "$probe" ] || { echo "bench-startup: $build/bench/startup/quibbo_startup_probe.so is missing" >&2; exit 1; }
    command -v valgrind >/dev/null || { echo "bench-startup: valgrind is missing (Debian: valgrind)" >&2; exit 1; }
fi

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
# Runs a command as the benchmark runs both programs: on the private display,
# with a fresh settings folder.
run_fresh() {
    local config status=0
    config=$(mktemp -d "$work/config.XXXXXX")
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$work/runtime" "$@" || status=$?
    rm -rf "$config"
    return $status
}
# Prints "map_ms=... rss_kb=... anon_kb=... dirty_kb=... size=WxH cpu_ms=...
# runq_ms=..." for one start of the command.
measure() { run_fresh "$watch" "$@"; }
field() { sed -n "s/.*$1=\([0-9.x]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The binaries' pages go to the disk first: the page-cache pages of a freshly
# built binary that are not yet written back count as private dirty in its
# mappings (here +580 kB over the floor before a sync and +240 kB after it,
# with the same binary), so the figure would depend on when the build ran.
sync
warm=$(measure "$program")
size=$(field size "$warm")
floor_command=("$floor" "${size%x*}" "${size#*x}")
measure "${floor_command[@]}" >/dev/null

# Instructions from exec to STOP (map or paint) of one run of the command,
# all threads together.
count() {
    local stop=$1 name=$2 out
    shift 2
    out=$work/callgrind.$name.$stop
    if ! run_fresh env QT_HASH_SEED=0 LD_PRELOAD="$probe" QUIBBO_PROBE_STOP="$stop" timeout 600 \
        valgrind --tool=callgrind --instr-atstart=yes --callgrind-out-file="$out" "$@" 2>"$out.log"; then
        echo "bench-startup: $name did not reach the $stop under callgrind:" >&2
        cat "$out.log" >&2
        exit 1
    fi
    if [ -n "${QUIBBO_BENCH_KEEP:-}" ]; then
        mkdir -p "$QUIBBO_BENCH_KEEP"
        cp "$out" "$QUIBBO_BENCH_KEEP/callgrind.$name.$stop.$round"
    fi
    sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out"
}

if [ "$mode" = instructions ]; then
    echo "display $display, window ${size}, instructions under callgrind, $rounds rounds"
    : >"$work/ratios"
    for ((round = 1; round <= rounds; round++)); do
        for stop in map paint; do
            f=$(count "$stop" floor "${floor_command[@]}")
            p=$(count "$stop" program "$program")
            ratio=$(awk -v p="$p" -v f="$f" 'BEGIN { printf "%.4f", p / f }')
            echo "$stop $ratio" >>"$work/ratios"
            printf 'round %d  to the %-5s  floor %12d  program %12d  ratio %s\n' "$round" "$stop" "$f" "$p" "$ratio"
        done
    done
    # name, stop, target ratio: the worst round against the target, and how
    # far the rounds lie apart.
    for target in "map 1.03" "paint 1.10"; do
        read -r stop limit <<<"$target"
        awk -v stop="$stop" -v limit="$limit" '$1 == stop {
                r[++n] = $2; if (n == 1 || $2 > hi) hi = $2; if (n == 1 || $2 < lo) lo = $2
            } END {
                printf "to the %-5s ratio %.4f to %.4f, rounds %.2f %% apart  (target <= %.2f: %s)\n",
                    stop, lo, hi, (hi - lo) / lo * 100, limit, hi <= limit ? "met" : "MISSED"
            }' "$work/ratios"
    done
    exit 0
fi

echo "display $display, window ${size}, $pairs pairs after a warm-up of each"
: >"$work/floor"
: >"$work/program"
for ((pair = 1; pair <= pairs; pair++)); do
    f=$(measure "${floor_command[@]}")
    p=$(measure "$program")
    echo "$f" >>"$work/floor"
    echo "$p" >>"$work/program"
    printf 'pair %2d  floor   %s\n         program %s\n' "$pair" "$f" "$p"
done

floor_size=$(field size "$(head -n 1 "$work/floor")")
[ "$floor_size" = "$size" ] || echo "bench-startup: the floor's window is $floor_size, the program's $size" >&2

# The median of a field over the runs of floor or program.
med() { field "$2" "$(cat "$work/$1")" | median; }

# name, program median, floor median, unit, target ratio (or +kB over the
# floor for "kB+")
report() {
    awk -v name="$1" -v p="$2" -v f="$3" -v unit="$4" -v target="$5" 'BEGIN {
        ratio = p / f
        if (unit == "kB+") {
            printf "%-13s program %9.0f kB  floor %9.0f kB  +%.0f kB  (target <= +%d kB: %s)\n",
                name, p, f, p - f, target, p - f <= target ? "met" : "MISSED"
            exit
        }
        figure = (unit == "kB") ? "%9.0f %s" : "%9.2f %s"
        printf "%-13s program " figure "  floor " figure "  ratio %.3f", name, p, unit, f, unit, ratio
        if (target != "")
            printf "  (target <= %.2f: %s)", target, ratio <= target ? "met" : "MISSED"
        printf "\n"
    }'
}
echo "medians:"
report "map time" "$(med program map_ms)" "$(med floor map_ms)" ms 1.15
report "RSS" "$(med program rss_kb)" "$(med floor rss_kb)" kB 1.03
report "RssAnon" "$(med program anon_kb)" "$(med floor anon_kb)" kB ""
report "private dirty" "$(med program dirty_kb)" "$(med floor dirty_kb)" kB+ 300
# Not a target: CPU time to the map barely depends on the machine's load;
# time spent waiting for a CPU shows how much the load added to map time.
awk -v p="$(med program cpu_ms)" -v f="$(med floor cpu_ms)" -v pq="$(med program runq_ms)" -v fq="$(med floor runq_ms)" 'BEGIN {
    printf "CPU time      program %9.2f ms  floor %9.2f ms  ratio %.3f  (waiting for a CPU: %.2f ms, %.2f ms)\n", p, f, p / f, pq, fq
}'
