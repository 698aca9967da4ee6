#!/usr/bin/env bash
# Builds Quibbo Scientific twice (optimised, and with the address and
# undefined-behaviour sanitizers) and runs every test of both builds, then the
# fuzzer for a bounded time. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
for preset in default sanitize; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$jobs"
done

if [ -f fuzz/CMakeLists.txt ]; then
    echo "== fuzzer"
    bash scripts/fuzz.sh "${QUIBBO_FUZZ_SECONDS:-60}"
fi

echo "== Windows cross build under Wine" && bash scripts/test-windows.sh
