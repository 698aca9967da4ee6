#!/usr/bin/env bash
# Builds Quibbo Scientific twice (optimised, and with the address and
# undefined-behaviour sanitizers) and runs every test of both builds, then the
# fuzzer for a bounded time. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# A second run on the same machine rebuilds only what changed.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi

# Both builds live below a folder whose path has a space and is over 150
# characters long however short the clone's own path is, so that every run
# proves the tests pass wherever a clone lives.
builds="$PWD/build/test run"
while [ ${#builds} -le 150 ]; do builds+="/a-folder-with-a-long-name"; done

jobs=$(nproc)
for preset in default sanitize; do
    echo "== $preset build in $builds/$preset"
    cmake --preset "$preset" -B "$builds/$preset" >/dev/null
    cmake --build "$builds/$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset" --test-dir "$builds/$preset" -j "$jobs"
done

if [ -f fuzz/CMakeLists.txt ]; then
    echo "== fuzzer"
    bash scripts/fuzz.sh "${QUIBBO_FUZZ_SECONDS:-60}"
fi

echo "== Windows cross build under Wine" && bash scripts/test-windows.sh
