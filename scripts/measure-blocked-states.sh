#!/usr/bin/env bash
# How quibbo-scientific fares in states meant to hold it up: a settings file
# that is a FIFO, a lock in the way of a settings write, a style sheet that
# never ends (-stylesheet /dev/zero), SIGHUP under nohup, a second SIGTERM,
# settings and lock files of hostile sizes, and start-up environments: window
# systems that cannot be reached or never answer, platform names in other
# spellings, screens that do not exist, unusable scale factors, values that
# would act on the terminal. For each it prints how long the program took to
# show its window and to end after SIGTERM, with what status, and its peak
# memory; or, for a start that ends by itself, its time, status, peak memory
# and first line of output (control characters shown by cat -v).
#
# Usage: scripts/measure-blocked-states.sh [PROGRAM]
#        (default build/default/shell/quibbo-scientific)
# Environment: QUIBBO_MEASURE_CAP  seconds to wait for an end before killing
#                                  the program (default 40)
#              QUIBBO_TEST_DISPLAY first X display number to try (default 140)
# Needs Xvfb, xdotool, GNU time and python3 (scripts/install-deps.sh installs
# them); python3 stands in for the window systems that never answer.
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
# (or ${QUIBBO_MEASURE_MAP:-3} s have passed without one), then SIGTERM.
start() {
    local name=$1 setup=$2 action=$3 mapped memory began
    shift 3
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$settings"
    $setup
    began=$(now)
    "$program" "$@" >"$work/output" 2>&1 &
    pid=$!
    timeout "${QUIBBO_MEASURE_MAP:-3}" xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
    if [ -n "$(window_of "$pid")" ]; then
        mapped=$(printf 'window shown after %.2f s' "$(echo "$(now) - $began" | bc)")
    else
        mapped="no window"
    fi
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
# Sparse files: the size costs no disk.
lock_3g() { truncate -s 3G "$settings/Quibbo Scientific.conf.lock"; }
lock_500m() { truncate -s 500M "$settings/Quibbo Scientific.conf.lock"; }
settings_99m() { truncate -s 99M "$settings/Quibbo Scientific.conf"; }
settings_1g() { truncate -s 1G "$settings/Quibbo Scientific.conf"; }

start "plain start" nothing nothing
start "settings file is a FIFO" fifo nothing
start "settings lock is a folder, Settings command" lock_folder settings_command
start "settings lock is garbage, Settings command" lock_garbage settings_command
start "-stylesheet /dev/zero" nothing wait_a_second -stylesheet /dev/zero
QUIBBO_MEASURE_MAP=$cap start "settings lock of 3 GiB, Settings command" lock_3g settings_command
QUIBBO_MEASURE_MAP=$cap start "settings lock of 500 MB, Settings command" lock_500m settings_command
QUIBBO_MEASURE_MAP=$cap start "settings file of 99 MB, Settings command" settings_99m settings_command
QUIBBO_MEASURE_MAP=$cap start "settings file of 1 GiB" settings_1g nothing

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
# Start-up environments, each run to its end (or $cap s): time, status, peak
# memory and the first line of output. {X} is the virtual X server, {SILENT_X}
# and silent-0 an X server and a compositor that take connections and never
# answer.
silent_x=
silent_pids=()
if command -v python3 >/dev/null; then
    for ((number = 6000 + $$ % 2000; number < 9000; number++)); do
        [ -e "/tmp/.X11-unix/X$number" ] && continue
        # shellcheck disable=SC2016 # the script is python's
        python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1].replace("@", "\0", 1)); s.listen(16)
print("ready", flush=True); time.sleep(1e6)' "@/tmp/.X11-unix/X$number" >"$work/silent-x" 2>/dev/null &
        silent_pids+=($!)
        timeout 10 grep -q ready <(tail -f "$work/silent-x" 2>/dev/null) && { silent_x=$number; break; }
        kill "${silent_pids[-1]}"
    done
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(16)
print("ready", flush=True); time.sleep(1e6)' "$XDG_RUNTIME_DIR/silent-0" >"$work/silent-wayland" 2>/dev/null &
    silent_pids+=($!)
    timeout 10 grep -q ready <(tail -f "$work/silent-wayland" 2>/dev/null)
fi
esc=$'\e'
long=$(printf 'w%.0s' {1..2000})
cases=("DISPLAY=:9999" "DISPLAY=:9999 --version" "DISPLAY=:9999 --help" "WAYLAND_DISPLAY=bogus"
    "-platform bogus" "QT_QPA_PLATFORM=offscreen -version" "QT_QPA_PLATFORM=offscreen -help"
    "QT_QPA_PLATFORM=XCB" "QT_QPA_PLATFORM=;;Xcb" "-platform XCB" "QT_QPA_PLATFORM=linuxfb" "QT_QPA_PLATFORM=eglfs"
    "QT_QPA_PLATFORM=minimalegl" "QT_QPA_PLATFORM=vnc" "QT_QPA_PLATFORM=vkkhrdisplay"
    "DISPLAY=:{X}.5" "QT_QPA_PLATFORM=XCB DISPLAY=:{X}"
    "QT_SCALE_FACTOR=0 DISPLAY=:{X}" "QT_SCALE_FACTOR=nan DISPLAY=:{X}" "QT_SCALE_FACTOR=1e9 DISPLAY=:{X}"
    "QT_SCREEN_SCALE_FACTORS=0 DISPLAY=:{X}"
    "QT_QPA_PLATFORM=offscreen --bogus${esc}]0;title" "-platform bo${esc}[2Jgus" "DISPLAY=:9${esc}[2J"
    "WAYLAND_DISPLAY=$long")
[ -n "$silent_x" ] && cases+=("DISPLAY=:{SILENT_X}" "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=silent-0" "WAYLAND_DISPLAY=silent-0")
for case in "${cases[@]}"; do
    variables=()
    arguments=()
    for word in ${case//\{X\}/${xvfb_display#:}}; do
        word=${word//\{SILENT_X\}/$silent_x}
        case $word in
        *=*) variables+=("$word") ;;
        *) arguments+=("$word") ;;
        esac
    done
    # In a subshell of its own, which alone would report a kill.
    (
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${variables[@]}" \
            timeout -s KILL "$cap" /usr/bin/time -f '%e %M' -o "$work/time" "$program" "${arguments[@]}" >"$work/output" 2>&1
        exit $?
    ) 2>/dev/null
    status=$?
    if [ "$status" = 137 ]; then
        read -r seconds memory <<<"$cap.00 unknown"
        status="killed after $cap s"
    else
        read -r seconds memory < <(tail -n 1 "$work/time")
        memory="$((memory / 1024)) MB"
    fi
    echo "$(printf '%s' "$case" | cut -c1-60 | cat -v): ${seconds} s, status $status, peak $memory, $(wc -l <"$work/output") lines: $(head -n 1 "$work/output" | cut -c1-160 | cat -v)"
done
for silent_pid in "${silent_pids[@]}"; do kill "$silent_pid"; done
xvfb_stop
