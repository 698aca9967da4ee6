#!/usr/bin/env bash
# The Windows desktop program under Wine, on the X server in DISPLAY, driven
# the way a user drives it: real key events from xdotool through Wine's X11
# driver.
#
#   windows-desktop-under-wine.sh PROGRAM DESKTOP_TESTS TOPMOST_PROBE WINE...
#
# - the program starts to a window titled " - Quibbo Scientific";
# - Settings > Make Topmost Window, chosen from the keyboard, puts the window
#   in the topmost band (read back by TOPMOST_PROBE) and writes Topmost=1 to
#   HKEY_CURRENT_USER\Software\Zentrel Software\Quibbo Scientific\Settings
#   (read back with `reg query`); the next start reads it and is topmost;
# - "7+8=" typed by xdotool into the widget tests' frame shows 15 (the tests'
#   keysFromTheSystemReachTheDisplay, told to wait for the keys).
#
# With QUIBBO_WINE_SCREENSHOT naming a PNG file, the first window is also
# captured there after "22/7=" has been typed, the calculation
# scripts/screenshot.sh shows on Linux, for a look at the two side by side.
#
# Exit status 0 on success, 77 when there is no X server or no xdotool (the
# test is then skipped; under CI=true that is a failure), 1 on failure.
set -euo pipefail

program=$1
desktop_tests=$2
probe=$3
shift 3
wine=("$@")

missing() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1" >&2
        exit 1
    fi
    echo "SKIP: $1"
    exit 77
}
[ -n "${DISPLAY:-}" ] || missing "no X server (DISPLAY) for Wine: scripts/test-windows.sh starts one"
command -v xdotool >/dev/null || missing "no xdotool (scripts/install-deps.sh installs it)"

title=' - Quibbo Scientific'
settings_key='HKCU\Software\Zentrel Software\Quibbo Scientific'
work=$(mktemp -d)
pid=
stop_program() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=
}
cleanup() {
    stop_program
    "${wine[@]}" reg delete "$settings_key" /f >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for output in "$work"/*.out; do
        [ -s "$output" ] && { echo "--- $output:"; cat "$output"; } >&2
    done
    exit 1
}

# Waits up to $2 seconds for process $1 to end; fails when it does not.
wait_for_exit() {
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    wait "$1"
}

# The X window of the program's main window, once Wine has mapped it.
find_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1
}

topmost_setting() {
    "${wine[@]}" reg query "$settings_key\\Settings" /v Topmost 2>/dev/null | tr -d '\r' |
        sed -n 's/.*Topmost[[:space:]]\+REG_DWORD[[:space:]]\+//p'
}

# Waits up to 30 seconds for the registry's Topmost value to read $1 (0x1).
wait_for_topmost_setting() {
    local deadline=$((SECONDS + 30))
    until [ "$(topmost_setting)" = "$1" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "Topmost=$1 never reached $settings_key\\Settings"
        sleep 0.2
    done
    echo "registry: Topmost $1"
}

start_program() {
    "${wine[@]}" "$program" >"$work/program-$1.out" 2>&1 &
    pid=$!
    window=$(find_window) || true
    [ -n "$window" ] || fail "no window titled \"$title\" appeared"
    echo "window \"$(xdotool getwindowname "$window")\" is up"
}

# Closes the window as its close box would, and waits for the program to end.
close_program() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+F4
    wait_for_exit "$pid" 60 || fail "the program did not end when its window was closed"
    pid=
}

choose_make_topmost() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+s
    xdotool key --clearmodifiers m
}

"${wine[@]}" reg delete "$settings_key" /f >/dev/null 2>&1 || true

echo "== the program starts, and Make Topmost Window is stored in the registry"
start_program first
[ "$("${wine[@]}" "$probe" "$title" | tr -d '\r')" = "not topmost" ] || fail "the window starts topmost"
if [ -n "${QUIBBO_WINE_SCREENSHOT:-}" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool type --delay 80 '22/7='
    # Only a picture: a moment for the repaint, as scripts/screenshot.sh has.
    sleep 1
    import -window "$window" -strip "$QUIBBO_WINE_SCREENSHOT"
    echo "screenshot: $QUIBBO_WINE_SCREENSHOT"
fi
choose_make_topmost
wait_for_topmost_setting 0x1
[ "$("${wine[@]}" "$probe" "$title" | tr -d '\r')" = topmost ] || fail "Make Topmost Window left the window out of the topmost band"
close_program

echo "== the next start reads it back"
start_program second
[ "$("${wine[@]}" "$probe" "$title" | tr -d '\r')" = topmost ] || fail "the stored Topmost=1 was not applied at start"
choose_make_topmost
wait_for_topmost_setting 0x0
close_program

echo "== 7+8= typed by xdotool shows 15"
QUIBBO_KEYS_FROM_OUTSIDE=1 QT_QPA_PLATFORM=windows \
    "${wine[@]}" "$desktop_tests" keysFromTheSystemReachTheDisplay >"$work/keys.out" 2>&1 &
pid=$!
deadline=$((SECONDS + 120))
until grep -q 'ready for keys' "$work/keys.out"; do
    kill -0 "$pid" 2>/dev/null || fail "the desktop tests ended before taking keys"
    [ "$SECONDS" -lt "$deadline" ] || fail "the desktop tests never got ready for keys"
    sleep 0.1
done
window=$(find_window) || true
[ -n "$window" ] || fail "the desktop tests' window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 100 '7+8='
status=0
wait_for_exit "$pid" 180 || status=$?
pid=
tr -d '\r' <"$work/keys.out"
[ "$status" -eq 0 ] || fail "the display did not show 15 (status $status)"
echo "all passed"
