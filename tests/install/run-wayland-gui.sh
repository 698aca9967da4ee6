#!/usr/bin/env bash
# Runs the installed desktop program on a Wayland session: weston's headless
# backend with Xwayland, WAYLAND_DISPLAY and DISPLAY both set, and a settings
# folder of its own.
#
#   run-wayland-gui.sh xwayland PREFIX PROBE CLOSE_REQUEST
#       A default start goes through Xwayland: its window is an X window,
#       with the desktop entry's class and hints that fix its size
#       (x-window-checks.sh), which gets the close request a desktop sends
#       when its close button is clicked (CLOSE_REQUEST); a second start is
#       ended with SIGTERM.
#   run-wayland-gui.sh native PREFIX PROBE CLOSE_REQUEST
#       With QT_QPA_PLATFORM=wayland, and then with -platform wayland, the
#       window is a native Wayland window (PROBE, a weston module, sees it
#       mapped) and no X window shows; the compositor's close request ends
#       the first start, SIGTERM the second. A third start shows that the
#       window gives the compositor a minimum size that is its maximum.
#   run-wayland-gui.sh qtest PREFIX PROBE CLOSE_REQUEST -- TEST [ARG...]
#       Runs a Qt Test program natively on Wayland; it must pass and the
#       program under test print no warnings.
#
# Every start must end with status 0, print nothing (no warnings) and leave
# no settings file behind. Exit status 0 on success, 77 when a tool the check
# needs is missing (the test is then reported as skipped), 1 on failure.
set -euo pipefail

mode=$1
prefix=$2
probe=$3
close_request=$4
shift 4
program=$prefix/bin/quibbo-scientific
[ -x "$program" ] || { echo "FAIL: $program is not installed" >&2; exit 1; }
desktop_entry=$prefix/share/applications/com.example.QuibboScientific.desktop
# shellcheck source=tests/install/x-window-checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/x-window-checks.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wait-for-exit.sh"
for tool in weston xdotool xprop xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
pid=
weston_pid=
cleanup() {
    for process in "$pid" "$weston_pid"; do
        if [ -n "$process" ] && kill -0 "$process" 2>/dev/null; then
            kill -TERM "$process" 2>/dev/null || true
            wait "$process" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QUIBBO_PROBE_FILE=$work/probe
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
settings_file="$XDG_CONFIG_HOME/Zentrel Software/Quibbo Scientific.conf"

fail() {
    echo "FAIL: $*" >&2
    for log in "$work/output" "$work/weston.log"; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log"):" >&2
            tail -n 40 "$log" >&2
        fi
    done
    exit 1
}

# Waits up to $2 seconds for the shell command $1 to succeed.
wait_until() {
    local deadline=$((SECONDS + $2))
    until eval "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# weston says on its log which display its X server listens on; Xwayland
# itself starts with the first X client.
weston --backend=headless-backend.so --xwayland --idle-time=0 --socket=quibbo-wayland \
    --modules="$probe" --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston_pid=$!
wait_until '[ -S "$XDG_RUNTIME_DIR/quibbo-wayland" ] && grep -q "xserver listening on display" "$work/weston.log" 2>/dev/null' 30 \
    || fail "weston did not come up with Xwayland within 30 s"
export WAYLAND_DISPLAY=quibbo-wayland
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
export DISPLAY
echo "weston: WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY"

x_window() {
    xdotool search --onlyvisible --name 'Quibbo Scientific' 2>/dev/null | head -n 1
}

# start_program ARG...: starts the program in the background.
start_program() {
    : >"$QUIBBO_PROBE_FILE"
    started_ns=$(date +%s%N)
    "$program" "$@" >"$work/output" 2>&1 &
    pid=$!
}

# end_program HOW: the program has ended with status 0 after HOW, printed
# nothing and wrote no settings.
end_program() {
    wait_for_exit "$pid" 20 || fail "quibbo-scientific still runs 20 s after $1"
    pid=
    [ "$exit_status" -eq 0 ] || fail "quibbo-scientific ended with status $exit_status after $1"
    [ ! -s "$work/output" ] || fail "quibbo-scientific printed something"
    [ ! -e "$settings_file" ] || fail "starting and closing wrote $settings_file"
    echo "  ended with status 0 after $1, printed nothing, wrote no settings"
}

mapped() {
    grep -q '^mapped .*Quibbo Scientific' "$QUIBBO_PROBE_FILE"
}

# Milliseconds from the start to the window mapped, as weston saw it.
map_time() {
    local mapped_ns
    mapped_ns=$(awk '/^mapped .*Quibbo Scientific/ { print $2; exit }' "$QUIBBO_PROBE_FILE")
    echo "$(((mapped_ns - started_ns) / 1000000)) ms"
}

case $mode in
xwayland)
    for ending in close SIGTERM; do
        start_program
        window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Quibbo Scientific' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] || fail "no X window of quibbo-scientific was mapped on $DISPLAY within 30 s"
        wait_until mapped 30 || fail "weston saw no window mapped"
        echo "default start: X window $window on $DISPLAY, \"$(xdotool getwindowname "$window")\", mapped after $(map_time)"
        faults=$(x_window_faults "$window" "$desktop_entry")
        [ -z "$faults" ] || fail "what the X window tells weston's window manager: $faults"
        if [ "$ending" = close ]; then
            "$close_request" "$window" || fail "the close request could not be sent"
            end_program "the close request"
        else
            kill -TERM "$pid"
            end_program "SIGTERM"
        fi
    done
    ;;

native)
    for ending in close SIGTERM; do
        if [ "$ending" = close ]; then
            QT_QPA_PLATFORM=wayland start_program
            how="QT_QPA_PLATFORM=wayland"
        else
            start_program -platform wayland
            how="-platform wayland"
        fi
        wait_until mapped 30 || fail "$how: no window within 30 s"
        [ -z "$(x_window)" ] || fail "$how: the window went through Xwayland"
        echo "$how: native Wayland window mapped after $(map_time), no X window"
        if [ "$ending" = close ]; then
            kill -USR2 "$weston_pid"
            end_program "the compositor's close request"
        else
            kill -TERM "$pid"
            end_program "SIGTERM"
        fi
    done
    # What the window asks of the compositor, from the client's protocol log
    # (weston 10 keeps a native window's size limits to itself): a minimum
    # size that is its maximum, so that it is neither resized nor maximised.
    : >"$QUIBBO_PROBE_FILE"
    WAYLAND_DEBUG=client "$program" -platform wayland >"$work/protocol" 2>&1 &
    pid=$!
    wait_until mapped 30 || fail "WAYLAND_DEBUG=client: no window within 30 s"
    min=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_min_size(\([0-9]*\), \([0-9]*\)).*/\1x\2/p' "$work/protocol" | tail -n 1)
    max=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_max_size(\([0-9]*\), \([0-9]*\)).*/\1x\2/p' "$work/protocol" | tail -n 1)
    kill -TERM "$pid"
    wait_for_exit "$pid" 20 || fail "quibbo-scientific still runs 20 s after SIGTERM"
    pid=
    if ! [[ $min =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || [ "$min" != "$max" ]; then
        fail "the native window's size limits leave it resizable: minimum '$min', maximum '$max'"
    fi
    echo "native window: minimum size = maximum size = $min"
    ;;

qtest)
    [ "${1:-}" = -- ] && shift
    status=0
    QT_QPA_PLATFORM=wayland "$@" >"$work/output" 2>&1 || status=$?
    cat "$work/output"
    [ "$status" -eq 0 ] || fail "$1 failed natively on Wayland (status $status)"
    # Qt Test's own remark that Wayland lets no client activate a window is
    # about the test, not the program.
    if grep -v -F 'qWaitForWindowActive was called on a platform' "$work/output" | grep -q -E '^(QWARN|QDEBUG)|qt\.qpa'; then
        fail "$1 printed warnings natively on Wayland"
    fi
    ;;

*)
    echo "usage: $0 xwayland|native|qtest PREFIX PROBE CLOSE_REQUEST [-- TEST ARG...]" >&2
    exit 1
    ;;
esac
