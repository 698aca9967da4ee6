# What every test under Wine sets up first, sourced once the caller has set
# `wine` (the command that runs a Windows program), `probe`
# (quibbo_windows_probe, where the test uses it) and `program` (the desktop
# program, empty where the test does without it):
#
#   the test is skipped (failed under CI=true) when the desktop program is to
#   be driven but there is no X server in DISPLAY or no xdotool;
#   work                a scratch folder
#   fail MESSAGE...     fails the test, showing what the programs wrote
#                       ($work/*.out)
#   settings_key        the program's key in the registry
#   forget_settings     removes that key
#   end_session         stops the program, forgets its settings and removes
#                       $work: the EXIT trap's work
#
# and the helpers of wine-program.sh for driving the program.

missing() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1" >&2
        exit 1
    fi
    echo "SKIP: $1"
    exit 77
}
if [ -n "$program" ]; then
    [ -n "${DISPLAY:-}" ] || missing "no X server (DISPLAY) for Wine: scripts/test-windows.sh starts one"
    command -v xdotool >/dev/null || missing "no xdotool (scripts/install-deps.sh installs it)"
fi

settings_key='HKCU\Software\Zentrel Software\Quibbo Scientific'
work=$(mktemp -d)

fail() {
    echo "FAIL: $*" >&2
    for output in "$work"/*.out; do
        [ -s "$output" ] && { echo "--- $output:"; tr -d '\r' <"$output"; } >&2
    done
    exit 1
}

forget_settings() {
    "${wine[@]}" reg delete "$settings_key" /f >/dev/null 2>&1 || true
}

# shellcheck source=tests/windows/wine-program.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-program.sh"

end_session() {
    stop_program
    forget_settings
    rm -rf "$work"
}
