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
topmost_probe=$3
shift 3
wine=("$@")

# shellcheck source=tests/windows/wine-session.sh
. "$(dirname "${BASH_SOURCE[0]}")/../windows/wine-session.sh"
trap end_session EXIT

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

# Starts the program, its output in $work/program-$1.out, and waits for its
# window.
start_and_report() {
    start_program "$program" "program-$1"
    echo "window \"$(xdotool getwindowname "$window")\" is up"
}

choose_make_topmost() {
    activate_program
    xdotool key --clearmodifiers alt+s
    xdotool key --clearmodifiers m
}

forget_settings

echo "== the program starts, and Make Topmost Window is stored in the registry"
start_and_report first
[ "$("${wine[@]}" "$topmost_probe" "$title" | tr -d '\r')" = "not topmost" ] || fail "the window starts topmost"
if [ -n "${QUIBBO_WINE_SCREENSHOT:-}" ]; then
    activate_program
    xdotool type --delay 80 '22/7='
    # Only a picture: a moment for the repaint, as scripts/screenshot.sh has.
    sleep 1
    import -window "$window" -strip "$QUIBBO_WINE_SCREENSHOT"
    echo "screenshot: $QUIBBO_WINE_SCREENSHOT"
fi
choose_make_topmost
wait_for_topmost_setting 0x1
[ "$("${wine[@]}" "$topmost_probe" "$title" | tr -d '\r')" = topmost ] || fail "Make Topmost Window left the window out of the topmost band"
close_program

echo "== the next start reads it back"
start_and_report second
[ "$("${wine[@]}" "$topmost_probe" "$title" | tr -d '\r')" = topmost ] || fail "the stored Topmost=1 was not applied at start"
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
type_into_program '7+8='
if wait_for_exit "$pid" 180; then
    pid=
else
    exit_status="none, still running after 3 minutes"
fi
tr -d '\r' <"$work/keys.out"
[ "$exit_status" = 0 ] || fail "the display did not show 15 (status $exit_status)"
echo "all passed"
