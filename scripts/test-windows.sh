#!/usr/bin/env bash
# Builds the standard-library layers (engine, keypad), quibbo-keys and their
# GoogleTest tests for 64-bit Windows with the MinGW-w64 cross compiler, and
# runs the tests under Wine: the unit tests, and quibbo-keys.exe against the
# Linux quibbo-keys on a table of key sequences (byte for byte). The Windows
# API code of the desktop program is compiled too. Exits non-zero on the first
# failure.
#
# Where Qt for Windows is built and cached (scripts/build-qt-windows.sh), the
# desktop program and its widget tests are built as well, and run under Wine
# on a virtual X server: the widget suites on Qt's windows platform, and the
# program itself driven by xdotool. With --with-qt that Qt is built first
# when it is missing (about an hour on 2 cores, once); without it, and
# without the cached Qt, the desktop program is left out.
#
# Wine keeps its prefix (its C: drive and registry) in the build tree; the
# first run creates it, which takes a while once.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

if [ "${1:-}" = --with-qt ]; then
    bash scripts/build-qt-windows.sh
fi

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

# The desktop program's windows need an X server, from Wine's first process
# on: its desktop process stays with the display it started with.
if qt=$(bash scripts/build-qt-windows.sh --print-prefix); then
    desktop=AUTO
    echo "== Qt for Windows: $qt"
    # shellcheck source=scripts/xvfb.sh
    . scripts/xvfb.sh
    xvfb_work=$(mktemp -d)
    stop_all() {
        stop_wineserver
        xvfb_stop
        rm -rf "$xvfb_work"
    }
    trap stop_all EXIT
    # A server still running for the prefix has no display: it goes first.
    stop_wineserver
    xvfb_start "${QUIBBO_TEST_DISPLAY:-70}" "$xvfb_work"
    export DISPLAY=$xvfb_display
else
    echo "== The Windows desktop program is not built (scripts/test-windows.sh --with-qt builds it)"
    desktop=OFF
    unset DISPLAY
fi
echo "== Wine prefix $WINEPREFIX"
# A server already running for this prefix (says status 2) serves as well.
"$wineserver" -p || [ $? -eq 2 ]
"$wine" wineboot --init </dev/null >/dev/null 2>&1
# Windows draws a sans-serif form font in Arial; Wine has none of its own and
# takes Liberation Sans, made to Arial's measures, in its place.
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f \
    </dev/null >/dev/null 2>&1
# Chinese, Japanese and Korean text: Qt for Windows falls back to the fonts
# Windows has for them, by those fonts' names (MS UI Gothic, SimSun, Gulim,
# PMingLiU; the newer ones beside them). Wine sees the system's Noto CJK
# fonts (scripts/install-deps.sh installs fonts-noto-cjk), and takes them
# under the Windows names, each in the variant of its language.
for replacement in 'MS UI Gothic=JP' 'MS Gothic=JP' 'Yu Gothic UI=JP' 'Meiryo UI=JP' \
    'SimSun=SC' 'NSimSun=SC' 'Microsoft YaHei=SC' 'Microsoft YaHei UI=SC' \
    'Gulim=KR' 'Malgun Gothic=KR' 'PMingLiU=TC' 'Microsoft JhengHei=TC'; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%=*}" /t REG_SZ \
        /d "Noto Sans CJK ${replacement#*=}" /f </dev/null >/dev/null 2>&1
done
# The virtual X server has no window manager. Wine's windows are its own to
# place, frame, activate and hide, as on Windows, rather than left to a
# window manager that never answers: Wine waits for one at every window
# shown or hidden, and the widget suites open hundreds.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
# Wine's own background processes (services, the desktop) start again, now
# with these settings in place: left as the creation of a new prefix started
# them, every test program afterwards took about 20 seconds longer to run.
"$wineserver" -k
"$wineserver" -w
"$wineserver" -p
"$wine" wineboot </dev/null >/dev/null 2>&1

echo "== Windows cross build"
cmake --preset windows-cross -DQUIBBO_HOST_KEYS="$PWD/$host/cli/quibbo-keys" -DQUIBBO_BUILD_GUI=$desktop >/dev/null
cmake --build --preset windows-cross -j "$jobs"

# Statically linked: the programs need no DLL beyond Windows' own, neither
# MinGW's nor Qt's.
programs=("$build"/cli/quibbo-keys.exe "$build"/tests/*/*.exe)
[ ! -e "$build/shell/quibbo-scientific.exe" ] || programs+=("$build/shell/quibbo-scientific.exe")
for program in "${programs[@]}"; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p')
    if grep -q -i -E '^(libstdc\+\+|libgcc|libwinpthread|qt6)' <<<"$dlls"; then
        echo "FAIL: $program needs MinGW or Qt DLLs: $(tr '\n' ' ' <<<"$dlls")" >&2
        exit 1
    fi
    case $program in
    */tests/*) ;;
    *) echo "$(basename "$program") needs only: $(tr '\n' ' ' <<<"$dlls")" ;;
    esac
done

echo "== Windows tests under Wine"
ctest --preset windows-cross -j "$jobs"
