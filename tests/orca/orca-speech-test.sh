#!/usr/bin/env bash
# What a blind user hears: runs the desktop program under the screen reader
# Orca on a virtual X server with a window manager, types key sequences with
# real key events and waits, for each, until Orca has spoken what it must.
# Orca writes what it speaks to its debug file ("SPEECH OUTPUT: '...'").
#
# Everything runs in a private home, XDG folders and D-Bus session; speech is
# synthesised into a null sound device. Every process started here ends with
# the test.
#
# Usage: orca-speech-test.sh PROGRAM [--report]
#   --report   prints what Orca said after each row instead of checking it
set -u

# The test leads a process group of its own, so that one signal ends it all.
if [ "$(ps -o pgid= $$ | tr -d ' ')" != $$ ]; then
    exec setsid --wait "$0" "$@"
fi

program=$1
report=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
tools=(orca openbox speech-dispatcher espeak-ng dbus-launch Xvfb xdotool gsettings)

for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        if [ "${CI:-}" = true ]; then
            echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2
            exit 1
        fi
        echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quibbo-orca.XXXXXX")
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
export NO_AT_BRIDGE=0 GSETTINGS_BACKEND=dconf

# The processes started here, directly or through D-Bus activation, all carry
# this environment: that finds them at the end whatever their process group.
ours() {
    local file pid
    for file in $(grep -lzxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] && echo "$pid"
    done
}

cleanup() {
    local status=$? pids
    trap '' TERM
    # The jobs are ended on purpose: no notice of their death.
    exec 3>&2 2>/dev/null
    kill -TERM -- -$$ 2>/dev/null
    source_xvfb_stop 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        pids=$(ours)
        [ -z "$pids" ] && break
        # shellcheck disable=SC2086
        kill -TERM $pids 2>/dev/null
        sleep 0.3
    done
    pids=$(ours)
    if [ -n "$pids" ]; then
        # shellcheck disable=SC2086
        kill -KILL $pids 2>/dev/null
        echo "left over after the test, killed: $pids" >&3
        status=1
    fi
    exec 2>&3
    if [ $status -ne 0 ] && [ -f "$work/orca.out" ]; then
        echo "--- what Orca said ---" >&2
        grep -a "SPEECH OUTPUT" "$work/orca.out" | tail -n 80 >&2
    fi
    if [ $status -ne 0 ]; then
        tail -n 20 "$work"/*.log >&2
    fi
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# shellcheck source=../../scripts/xvfb.sh
source "$here/../../scripts/xvfb.sh"
source_xvfb_stop() { xvfb_stop; }
xvfb_start 140 "$work" || exit 1
export DISPLAY=$xvfb_display

eval "$(dbus-launch --sh-syntax)"
export DBUS_SESSION_BUS_ADDRESS

# The toolkits' accessibility bridges follow this setting.
gsettings set org.gnome.desktop.interface toolkit-accessibility true

# Speech goes to ALSA's null device: the default sound server output would
# block the speech server after its first sentence without a sound server.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cp -r /etc/speech-dispatcher/. "$XDG_CONFIG_HOME/speech-dispatcher/"
sed -i -e 's/^#* *AudioOutputMethod .*//' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'AudioOutputMethod "alsa"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# Orca writes its debug file through a block buffer; its customizations,
# loaded with its settings, make it write each line as it is spoken.
mkdir -p "$work/orca-prefs"
cat >"$work/orca-prefs/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY

openbox --sm-disable >"$work/openbox.log" 2>&1 &

# Another Orca of this user would make this one refuse to start: wait for it.
deadline=$((SECONDS + 120))
while pgrep -u "$(id -u)" -x orca >/dev/null && [ $SECONDS -lt $deadline ]; do sleep 1; done
# Orca kills itself when its start-up takes over ten seconds, which a busy
# machine can make it do: the test runs it with that check off, with the
# interpreter Orca names.
orca=$(command -v orca)
read -r interpreter <"$orca"
${interpreter#\#!} -c '
import runpy, sys
from orca import settings
settings.timeoutTime = 0
orca = sys.argv[1]
del sys.argv[1]
sys.argv[0] = orca
runpy.run_path(orca, init_globals={}, run_name="__main__")
' "$orca" -u "$work/orca-prefs" --debug-file "$work/orca.out" >"$work/orca.log" 2>&1 &

spoken() { grep -a "SPEECH OUTPUT: " "$work/orca.out" 2>/dev/null; }
# Waits until Orca's speech since line FROM holds the text.
wait_spoken() {
    local from=$1 text=$2 deadline=$((SECONDS + ${3:-90}))
    while [ $SECONDS -lt "$deadline" ]; do
        if spoken | tail -n "+$from" | grep -qF -- "$text"; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}
line_count() { spoken | wc -l; }

# Orca is listening once it has announced itself.
if ! wait_spoken 1 "Screen reader on" 120; then
    echo "FAIL: Orca did not start" >&2
    cat "$work/orca.log" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Quibbo Scientific" | head -n 1)
if [ -z "$window" ]; then
    echo "FAIL: the program's window did not appear" >&2
    exit 1
fi
xdotool windowactivate --sync "$window"
if ! wait_spoken 1 "Equals" 60; then
    echo "FAIL: Orca did not find the focused key" >&2
    exit 1
fi

failures=0
# A row: the keys typed (xdotool key names) and what Orca must then say.
while IFS='|' read -r keys expected; do
    [ -z "$keys" ] && continue
    from=$(($(line_count) + 1))
    # shellcheck disable=SC2086
    xdotool key --delay 150 $keys
    if [ -n "$report" ]; then
        wait_spoken "$from" "$expected" 15
        echo "== $keys"
        spoken | tail -n "+$from" | sed 's/^/   /'
    elif wait_spoken "$from" "$expected"; then
        echo "ok: $keys -> $expected"
    else
        echo "FAIL: $keys: Orca did not say \"$expected\"" >&2
        spoken | tail -n "+$from" >&2
        failures=$((failures + 1))
    fi
done <<'ROWS'
7 plus 8 equal|SPEECH OUTPUT: '15.'
9 q|SPEECH OUTPUT: '3.'
1 slash 0 equal|SPEECH OUTPUT: 'infinity.'
c 0 g|SPEECH OUTPUT: 'Error.'
v|SPEECH OUTPUT: 'Inverse mode on.'
v|SPEECH OUTPUT: 'Inverse mode off.'
d|SPEECH OUTPUT: 'Radians.'
2 asterisk parenleft 3 plus 4 parenright|SPEECH OUTPUT: '7, Result pending, hit = key.'
equal|SPEECH OUTPUT: '14.'
F1|Operation Info heading
Tab|SPEECH OUTPUT: 'Next key function push button.'
space|SPEECH OUTPUT: 'Equals, shows the results of the current calculation.'
Escape|SPEECH OUTPUT: 'Equals push button.'
c 1 2 3 4 Tab|SPEECH OUTPUT: '1234'
ROWS

# The display was read whole: never short of its last digit.
if spoken | grep -qE "SPEECH OUTPUT: '123( selected)?'"; then
    echo "FAIL: Orca read the display short of its last digit" >&2
    spoken | grep -E "SPEECH OUTPUT: '123" >&2
    failures=$((failures + 1))
fi

[ $failures -eq 0 ]
