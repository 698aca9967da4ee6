#!/usr/bin/env bash
# Builds Quibbo Scientific and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
exec build/default/shell/quibbo-scientific "$@"
