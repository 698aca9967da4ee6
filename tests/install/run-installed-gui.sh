#!/usr/bin/env bash
# Runs the installed desktop program the way a user would start it, with a
# settings folder of its own.
#
#   run-installed-gui.sh starts PREFIX
#       On the offscreen platform: the program comes up (its main thread
#       waits in the event loop) and is still running a second later; asked
#       to end with SIGTERM, it closes its window and ends with status 0.
#   run-installed-gui.sh closes PREFIX CLOSE_REQUEST SOURCE_DIR
#       On a virtual X server: the main window is mapped, with the class the
#       installed desktop entry names and hints that fix its size
#       (x-window-checks.sh), gets the close request a desktop sends when its
#       close button is clicked (CLOSE_REQUEST, a WM_DELETE_WINDOW message),
#       and the program then ends by itself with status 0, leaving no
#       settings file behind.
#   run-installed-gui.sh managed PREFIX SOURCE_DIR
#       The same window under a window manager (openbox): the manager allows
#       it neither to be maximised nor resized, and SIGTERM ends the program
#       with status 0.
#
# Exit status 0 on success, 77 when a tool the check needs is missing (the
# test is then reported as skipped), 1 on failure.
set -euo pipefail

mode=$1
prefix=$2
program=$prefix/bin/quibbo-scientific
[ -x "$program" ] || { echo "FAIL: $program is not installed" >&2; exit 1; }
desktop_entry=$prefix/share/applications/com.example.QuibboScientific.desktop
# shellcheck source=tests/install/x-window-checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/x-window-checks.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wait-for-exit.sh"

work=$(mktemp -d)
pid=
wm_pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    if [ -n "$wm_pid" ]; then
        kill -TERM "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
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

closes | managed)
    if [ "$mode" = closes ]; then
        close_request=$3
        source_dir=$4
        tools=(Xvfb xdotool xprop xwininfo)
    else
        source_dir=$3
        tools=(Xvfb xdotool xprop xwininfo openbox)
    fi
    for tool in "${tools[@]}"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
            exit 77
        fi
    done
    # shellcheck source=scripts/xvfb.sh
    . "$source_dir/scripts/xvfb.sh"
    xvfb_start "${QUIBBO_TEST_DISPLAY:-60}" "$work"
    export DISPLAY=$xvfb_display

    if [ "$mode" = managed ]; then
        XDG_CACHE_HOME=$work/cache openbox --sm-disable >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        # A window manager says it is running with this property on the root.
        deadline=$((SECONDS + 30))
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
            if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$wm_pid" 2>/dev/null; then
                echo "FAIL: openbox did not come up within 30 s" >&2
                cat "$work/openbox.log" >&2
                exit 1
            fi
            sleep 0.1
        done
    fi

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
    faults=$(x_window_faults "$window" "$desktop_entry")
    if [ -n "$faults" ]; then
        echo "FAIL: what the window tells the window manager:" >&2
        echo "$faults" >&2
        exit 1
    fi
    echo "class $(sed -n 's/^StartupWMClass=//p' "$desktop_entry") as the desktop entry says; size fixed in the size and Motif hints"

    if [ "$mode" = managed ]; then
        # The manager lists what it lets the user do once it has taken the
        # window on.
        deadline=$((SECONDS + 30))
        until actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) && [[ $actions == *_NET_WM_ACTION_CLOSE* ]]; do
            if [ "$SECONDS" -ge "$deadline" ]; then
                echo "FAIL: openbox listed no allowed actions for the window within 30 s" >&2
                exit 1
            fi
            sleep 0.1
        done
        if grep -q -E '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)' <<<"$actions"; then
            echo "FAIL: openbox lets the window be maximised or resized: $actions" >&2
            exit 1
        fi
        echo "openbox allows neither maximising nor resizing"
        kill -TERM "$pid"
        if ! wait_for_exit "$pid" 20; then
            echo "FAIL: quibbo-scientific did not end on SIGTERM under openbox" >&2
            exit 1
        fi
        pid=
        show_output
        [ "$exit_status" -eq 0 ] || { echo "FAIL: quibbo-scientific ended with status $exit_status" >&2; exit 1; }
        exit 0
    fi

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
    echo "usage: $0 starts PREFIX | closes PREFIX CLOSE_REQUEST SOURCE_DIR | managed PREFIX SOURCE_DIR" >&2
    exit 1
    ;;
esac
