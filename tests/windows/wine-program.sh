# Helpers for driving the Windows desktop program under Wine on the X server
# in DISPLAY, sourced by wine-session.sh, which sets `wine`, `probe`, `work`
# and fail() for them.
#
#   start_program PROGRAM NAME   starts it (output in $work/NAME.out) and
#                                waits for its window, titled $title
#   find_window                  the X window titled $title, once Wine has
#                                mapped it
#   activate_program             the program's window made the active one
#   type_into_program KEYS       keys typed into the active program window
#   display_text                 what the display shows, copied from its own
#                                menu to the clipboard (Select All, Copy)
#   close_program                closes the window as its close box would,
#                                and waits for the program to end, with
#                                status 0
#   stop_program                 ends it, whatever state it is in

title=' - Quibbo Scientific'
pid=
window=

# shellcheck source=tests/install/wait-for-exit.sh
. "$(dirname "${BASH_SOURCE[0]}")/../install/wait-for-exit.sh"

find_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1
}

start_program() {
    "${wine[@]}" "$1" >"$work/$2.out" 2>&1 &
    pid=$!
    window=$(find_window) || true
    [ -n "$window" ] || fail "no window titled \"$title\" appeared ($1)"
}

activate_program() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}

type_into_program() {
    activate_program
    xdotool type --delay 100 "$1"
}

# The display's own menu, opened with a right click in the middle of the
# display: the display spans the window's width below the menu bar, its
# middle about a seventh of the client area's height down (the form's
# layout in dialog units).
display_menu() {
    local client x y width height
    client=$("${wine[@]}" "$probe" window "$(xdotool getwindowname "$window")" | tr -d '\r' | sed -n 's/^client=//p')
    read -r x y width height <<<"$client"
    [ -n "$height" ] || fail "the program's window has no client area"
    activate_program
    xdotool mousemove --sync $((x + width / 2)) $((y + height / 7)) click 3
    # The menu's own window is up when the item's letter reaches it.
    sleep_until_menu
    xdotool key "$1"
}

# Qt's menu window has no title; the active window changes when it opens.
sleep_until_menu() {
    local deadline=$((SECONDS + 30))
    until [ "$(xdotool getactivewindow 2>/dev/null)" != "$window" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the display's menu did not open"
        sleep 0.1
    done
}

display_text() {
    "${wine[@]}" "$probe" clear-clipboard || fail "the clipboard cannot be emptied"
    display_menu a
    display_menu c
    "${wine[@]}" "$probe" clipboard | tr -d '\r'
}

close_program() {
    activate_program
    xdotool key --clearmodifiers alt+F4
    wait_for_exit "$pid" 60 || fail "the program did not end when its window was closed"
    pid=
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status when its window was closed"
}

stop_program() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=
}
