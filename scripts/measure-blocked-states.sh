#!/usr/bin/env bash
# How quibbo-scientific fares in states meant to hold it up: a settings file
# that is a FIFO, a lock in the way of a settings write, a style sheet that
# never ends (-stylesheet /dev/zero), SIGHUP under nohup, a second SIGTERM,
# and a window system that cannot be reached. For each it prints how long the
# program took to end after SIGTERM, with what status, and its peak memory,
# or the status and first line of output of a start without a display.
#
# Usage: scripts/measure-blocked-states.sh [PROGRAM]
#        (default build/default/shell/quibbo-scientific)
# Environment: QUIBBO_MEASURE_CAP  seconds to wait for an end before killing
#                                  the program (default 40)
#              QUIBBO_TEST_DISPLAY first X display number to try (default 140)
# Needs Xvfb and xdotool (scripts/install-deps.sh installs them).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

program=$(realpath "${1:-build/default/shell/quibbo-scientific}")
cap=${QUIBBO_MEASURE_CAP:-40}
[ -x "$program" ] || { echo "measure-blocked-states: $program is missing" >&2; exit 1; }

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    declare -F xvfb_stop >/dev/null && xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
settings="$XDG_CONFIG_HOME/Zentrel Software"
ulimit -c 0

# shellcheck source=scripts/xvfb.sh
. scripts/xvfb.sh
xvfb_start "${QUIBBO_TEST_DISPLAY:-140}" "$work" || exit 1
export DISPLAY=$xvfb_display

now() { date +%s.%N; }
peak() { awk '/VmHWM/ { printf "%.0f MB", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }
window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1; }

# Waits up to $cap seconds for $pid to end and prints how it ended: its name
# $1, the time since $2 (from now()), its status and its peak memory, read
# last when it was still there ($3 before the wait).
report_end() {
    local name=$1 start=$2 memory=${3:-unknown} deadline=$((SECONDS + cap)) reading status
    # The last reading before the process is gone.
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        reading=$(peak "$pid")
        [ -z "$reading" ] || memory=$reading
        sleep 0.02
    done
    if kill -0 "$pid" 2>/dev/null; then
        reading=$(peak "$pid")
        [ -z "$reading" ] || memory=$reading
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        echo "$name: still running $cap s after SIGTERM (killed), peak $memory"
    else
        local end
        end=$(now)
        wait "$pid"
        status=$?
        printf '%s: ended %.2f s after SIGTERM, status %s, peak %s\n' "$name" "$(echo "$end - $start" | bc)" "$status" "$memory"
    fi
    pid=
}

# start NAME SETUP ACTION ARGS...: a fresh settings folder made ready by
# SETUP, the program started with ARGS, ACTION done once its window is mapped
# (or 3 s have passed without one), then SIGTERM.
start() {
    local name=$1 setup=$2 action=$3 mapped memory
    shift 3
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$settings"
    $setup
    "$program" "$@" >"$work/output" 2>&1 &
    pid=$!
    timeout 3 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
    [ -n "$(window_of "$pid")" ] && mapped="window shown" || mapped="no window"
    $action
    memory=$(peak "$pid")
    kill -TERM "$pid"
    report_end "$name ($mapped)" "$(now)" "$memory"
}

nothing() { :; }
fifo() { mkfifo "$settings/Quibbo Scientific.conf"; }
lock_folder() { mkdir "$settings/Quibbo Scientific.conf.lock"; }
lock_garbage() { echo garbage >"$settings/Quibbo Scientific.conf.lock"; }
# Settings, Use Order of Precedence: a settings write. Its lock wait is
# over 0.7 s later, or the window is still held.
settings_command() {
    xdotool windowfocus --sync "$(window_of "$pid")" 2>/dev/null
    xdotool key --delay 150 alt+s u
    sleep 0.7
}
wait_a_second() { sleep 1; }

start "plain start" nothing nothing
start "settings file is a FIFO" fifo nothing
start "settings lock is a folder, Settings command" lock_folder settings_command
start "settings lock is garbage, Settings command" lock_garbage settings_command
start "-stylesheet /dev/zero" nothing wait_a_second -stylesheet /dev/zero

rm -rf "$XDG_CONFIG_HOME"
nohup "$program" >"$work/output" 2>&1 &
pid=$!
timeout 5 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
kill -HUP "$pid"
sleep 1
if kill -0 "$pid" 2>/dev/null; then
    echo "nohup, SIGHUP: still running 1 s later"
    memory=$(peak "$pid")
    kill -TERM "$pid"
    report_end "nohup, SIGHUP, then SIGTERM" "$(now)" "$memory"
else
    wait "$pid"
    echo "nohup, SIGHUP: ended, status $?"
    pid=
fi

"$program" -stylesheet /dev/zero >"$work/output" 2>&1 &
pid=$!
sleep 1
kill -TERM "$pid"
sleep 0.2
memory=$(peak "$pid")
second=$(now)
kill -TERM "$pid"
report_end "-stylesheet /dev/zero, second SIGTERM 0.2 s after the first (time from the second)" "$second" "$memory"
xvfb_stop

for case in "DISPLAY=:9999" "DISPLAY=:9999 --version" "DISPLAY=:9999 --help" "WAYLAND_DISPLAY=bogus" \
    "-platform bogus" "QT_QPA_PLATFORM=offscreen -version" "QT_QPA_PLATFORM=offscreen -help"; do
    variables=()
    arguments=()
    for word in $case; do
        case $word in
        *=*) variables+=("$word") ;;
        *) arguments+=("$word") ;;
        esac
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${variables[@]}" "$program" "${arguments[@]}" >"$work/output" 2>&1
    status=$?
    echo "$case: status $status, $(wc -l <"$work/output") lines: $(head -n 1 "$work/output" | cut -c1-100)"
done
