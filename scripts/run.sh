#!/usr/bin/env bash
# Builds the Quibbo Scientific desktop program and starts it: installs only
# what the program needs and builds only the program, in build/program
# (scripts/test.sh installs and builds everything else).
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== Packages for building and running the program"
bash scripts/install-deps.sh program

# A second build on the same machine reuses what the first one compiled.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi

echo "== Configuring build/program"
cmake --preset program >/dev/null
echo "== Building quibbo-scientific"
cmake --build --preset program -j "$(nproc)"
echo "== Starting build/program/shell/quibbo-scientific"
exec build/program/shell/quibbo-scientific "$@"
