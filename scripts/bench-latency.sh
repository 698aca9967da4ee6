#!/usr/bin/env bash
# Time from a keystroke to the repainted display in the desktop program's
# window (offscreen platform), per key over a long mixed calculation, in the
# optimised build of the bench preset. Extra arguments go to the benchmark
# (for example --benchmark_repetitions=5).
#
# Usage: scripts/bench-latency.sh [BENCHMARK-OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build --preset bench --target quibbo_bench_latency -j "$(nproc)" >/dev/null

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# Time is the mean per key; p50_us, p99_us and max_us are per key too.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" build/bench/bench/quibbo_bench_latency "$@"
