# shellcheck shell=bash
# Sourced, not run: starts a virtual X server on the first free display from
# a given number on, for the screenshot script and the installed-program
# tests.
#
#   xvfb_start FIRST WORKDIR   sets xvfb_display (":61") and xvfb_pid;
#                              returns non-zero when no server would start
#   xvfb_stop                  ends the server started by xvfb_start

# shellcheck disable=SC2034 # both are for the scripts that source this
xvfb_pid=
xvfb_display=

# Xvfb writes the display number to the descriptor given to -displayfd once
# it accepts connections; when the number is taken it ends instead, and the
# next one is tried.
xvfb_start() {
    local number=$1 work=$2 last ready
    last=$((number + 30))
    rm -f "$work/xvfb-ready"
    mkfifo "$work/xvfb-ready"
    for (( ; number < last; number++)); do
        if [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; then
            continue
        fi
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset -displayfd 3 \
            3>"$work/xvfb-ready" 2>"$work/xvfb.log" &
        xvfb_pid=$!
        ready=
        read -r -t 10 ready <"$work/xvfb-ready" || true
        if [ "$ready" = "$number" ]; then
            xvfb_display=:$number
            return 0
        fi
        xvfb_stop
    done
    echo "could not start Xvfb on :$1 to :$((last - 1)) (see $work/xvfb.log)" >&2
    return 1
}

xvfb_stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    xvfb_pid=
    xvfb_display=
}
