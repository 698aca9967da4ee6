#!/usr/bin/env bash
# Builds the standard-library layers (engine, keypad), quibbo-keys and their
# GoogleTest tests for 64-bit Windows with the MinGW-w64 cross compiler, and
# runs the tests under Wine: the unit tests, and quibbo-keys.exe against the
# Linux quibbo-keys on a table of key sequences (byte for byte). The Windows
# API code of the desktop program is compiled too. Exits non-zero on the first
# failure.
#
# Wine keeps its prefix (its C: drive and registry) in the build tree; the
# first run creates it, which takes a while once.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
jobs=$(nproc)
build=build/windows-cross
host=build/windows-host

echo "== Linux quibbo-keys, the reference"
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIBBO_WERROR=ON \
    -DQUIBBO_BUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$host" --target quibbo-keys -j "$jobs"

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64)
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
export WINEPREFIX=$PWD/$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
mkdir -p "$WINEPREFIX"

# One Wine server for the whole run, kept with Wine's own background
# processes, so that each test program starts quickly; wineboot creates the
# prefix on the first run and starts those processes with no output of ours
# open (a pipe they held would keep a test's output from ending). They go
# when the script ends.
stop_wineserver() { "$wineserver" -k 2>/dev/null || true; }
trap stop_wineserver EXIT
echo "== Wine prefix $WINEPREFIX"
# A server already running for this prefix (says status 2) serves as well.
"$wineserver" -p || [ $? -eq 2 ]
"$wine" wineboot --init </dev/null >/dev/null 2>&1

echo "== Windows cross build"
cmake --preset windows-cross -DQUIBBO_HOST_KEYS="$PWD/$host/cli/quibbo-keys" >/dev/null
cmake --build --preset windows-cross -j "$jobs"

# Statically linked: the programs need no DLL beyond Windows' own.
for program in "$build"/cli/quibbo-keys.exe "$build"/tests/*/*.exe; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p')
    if grep -q -i -E '^(libstdc\+\+|libgcc|libwinpthread)' <<<"$dlls"; then
        echo "FAIL: $program needs MinGW DLLs: $(tr '\n' ' ' <<<"$dlls")" >&2
        exit 1
    fi
done
echo "no MinGW DLLs needed: $(x86_64-w64-mingw32-objdump -p "$build/cli/quibbo-keys.exe" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"

echo "== Windows tests under Wine"
ctest --preset windows-cross -j "$jobs"
