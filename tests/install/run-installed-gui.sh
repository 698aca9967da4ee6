#!/usr/bin/env bash
# Runs the installed desktop program the way a user would start it, with a
# settings folder of its own.
#
#   run-installed-gui.sh starts PREFIX
#       On the offscreen platform: the program comes up (its main thread
#       waits in the event loop) and is still running a second later; asked
#       to end with SIGTERM, it closes its window and ends with status 0.
#   run-installed-gui.sh closes PREFIX CLOSE_REQUEST SOURCE_DIR
#       On a virtual X server: the main window is mapped, gets the close
#       request a desktop sends when its close button is clicked
#       (CLOSE_REQUEST, a WM_DELETE_WINDOW message), and the program then
#       ends by itself with status 0, leaving no settings file behind.
#
# Exit status 0 on success, 77 when a tool the check needs is missing (the
# test is then reported as skipped), 1 on failure.
set -euo pipefail

mode=$1
prefix=$2
program=$prefix/bin/quibbo-scientific
[ -x "$program" ] || { echo "FAIL: $program is not installed" >&2; exit 1; }

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    if declare -F xvfb_stop >/dev/null; then
        xvfb_stop
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
settings_file="$XDG_CONFIG_HOME/Zentrel Software/Quibbo Scientific.conf"

# Shows what the program wrote, for the test log.
show_output() {
    if [ -s "$work/output" ]; then
        echo "--- output of quibbo-scientific:"
        cat "$work/output"
    fi
}

# Waits up to $2 seconds for process $1 to end; its status is in
# $exit_status, or the function fails when it is still running.
wait_for_exit() {
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    exit_status=0
    wait "$1" || exit_status=$?
}

case $mode in
starts)
    QT_QPA_PLATFORM=offscreen "$program" >"$work/output" 2>&1 &
    pid=$!
    # Up means the main thread sleeps in poll (system call 7 on x86-64,
    # ppoll 271), which it does in the event loop once the window is shown.
    # Only where /proc does not tell does a second of waiting have to do.
    deadline=$((SECONDS + 20))
    up=
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        call=$(cut -d' ' -f1 "/proc/$pid/syscall" 2>/dev/null) || break
        if [ "$call" = 7 ] || [ "$call" = 271 ]; then
            up=1
            break
        fi
        sleep 0.05
    done
    [ -n "$up" ] || sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        pid=
        echo "FAIL: quibbo-scientific ended by itself on the offscreen platform, status $status" >&2
        show_output
        exit 1
    fi
    kill -TERM "$pid"
    if ! wait_for_exit "$pid" 10; then
        echo "FAIL: quibbo-scientific did not end on SIGTERM" >&2
        exit 1
    fi
    pid=
    show_output
    # SIGTERM closes the window; the program then ends by itself.
    if [ "$exit_status" -ne 0 ]; then
        echo "FAIL: quibbo-scientific ended with status $exit_status after SIGTERM" >&2
        exit 1
    fi
    echo "quibbo-scientific came up on the offscreen platform and closed on SIGTERM"
    ;;

closes)
    close_request=$3
    source_dir=$4
    for tool in Xvfb xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
            exit 77
        fi
    done
    # shellcheck source=scripts/xvfb.sh
    . "$source_dir/scripts/xvfb.sh"
    xvfb_start "${QUIBBO_TEST_DISPLAY:-60}" "$work"
    export DISPLAY=$xvfb_display

    QT_QPA_PLATFORM=xcb "$program" >"$work/output" 2>&1 &
    pid=$!
    # The first mapped window with the program's name is its main window.
    window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Quibbo Scientific' 2>/dev/null | head -n 1) || true
    if [ -z "$window" ]; then
        echo "FAIL: no window of quibbo-scientific was mapped on $DISPLAY within 30 s" >&2
        show_output
        exit 1
    fi
    echo "main window $window: $(xdotool getwindowname "$window")"
    "$close_request" "$window"
    if ! wait_for_exit "$pid" 20; then
        echo "FAIL: quibbo-scientific still runs 20 s after its window was asked to close" >&2
        show_output
        exit 1
    fi
    pid=
    show_output
    if [ "$exit_status" -ne 0 ]; then
        echo "FAIL: quibbo-scientific ended with status $exit_status after the close request" >&2
        exit 1
    fi
    if [ -e "$settings_file" ]; then
        echo "FAIL: starting and closing wrote $settings_file:" >&2
        cat "$settings_file" >&2
        exit 1
    fi
    echo "quibbo-scientific closed on request with status 0"
    ;;

*)
    echo "usage: $0 starts PREFIX | closes PREFIX CLOSE_REQUEST SOURCE_DIR" >&2
    exit 1
    ;;
esac
