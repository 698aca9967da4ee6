#!/usr/bin/env bash
# Takes the README's picture of the calculator, docs/screenshot.png: builds
# the program if needed, starts it on a virtual X server with fresh settings,
# types a calculation so that the display shows a result, and captures the
# window.
#
# Usage: scripts/screenshot.sh [BUILD_DIR]   (default: the default preset's
#                                            build/default)
# Environment: QUIBBO_SCREENSHOT_DISPLAY  first X display number to try
#                                         (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# ImageMagick's import is needed only here.
if ! command -v import >/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends imagemagick
fi

build=${1:-}
if [ -z "$build" ]; then
    build=build/default
    cmake --preset default -DQUIBBO_BUILD_GUI=ON >/dev/null
fi
cmake --build "$build" --target quibbo-scientific -j "$(nproc)"
program=$build/shell/quibbo-scientific
output=docs/screenshot.png

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    xvfb_stop
    rm -rf "$work"
}
. scripts/xvfb.sh
trap cleanup EXIT
trap 'exit 130' INT TERM

xvfb_start "${QUIBBO_SCREENSHOT_DISPLAY:-60}" "$work"
export DISPLAY=$xvfb_display
mkdir -m 700 "$work/runtime"
# Fresh settings: Max resolution, order of precedence on. The same style and
# font whatever the desktop of the person running the script.
XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    QT_QPA_PLATFORMTHEME='' QT_STYLE_OVERRIDE=Fusion QT_SCALE_FACTOR=1 LANG=C.UTF-8 \
    "$program" >"$work/output" 2>&1 &
pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Quibbo Scientific' | head -n 1) || true
if [ -z "$window" ]; then
    echo "screenshot: the calculator window did not appear on $DISPLAY" >&2
    cat "$work/output" >&2
    exit 1
fi
# There is no window manager to give the window the keyboard; take it
# directly, then type 22 / 7 = through the keyboard accelerators.
xdotool windowfocus --sync "$window"
xdotool type --delay 80 '22/7='
sleep 1

# Without the PNG's time stamps the file changes only when the picture does.
import -window "$window" -strip -define png:exclude-chunks=date,time "$output"
echo "screenshot: $output ($(identify -format '%wx%h' "$output"))"
