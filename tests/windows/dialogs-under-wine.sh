#!/usr/bin/env bash
# The document commands of the Windows desktop program under Wine, on the X
# server in DISPLAY, with keys typed by xdotool:
#
#   dialogs-under-wine.sh PROGRAM PROBE WINE...
#
# - Ctrl+O and Ctrl+S open the system's file dialogs (windows of the
#   system's dialog class, #32770, as PROBE finds them), not Qt's own;
# - a name typed into the system's Save As dialog is the file saved, and
#   one typed into its Open dialog the document opened (the window's title);
# - after that Open the menu bar answers the mouse: Settings, Make Topmost
#   Window reaches the registry;
# - Ctrl+P on a machine without a printer (Wine has none) says so in a
#   message box, whose text Ctrl+C copies as in every Windows message box.
#
# Exit status 0 on success, 77 when there is no X server or no xdotool (the
# test is then skipped; under CI=true that is a failure), 1 on failure.
set -euo pipefail

program=$1
probe=$2
shift 2
wine=("$@")

# shellcheck source=tests/windows/wine-session.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"
trap end_session EXIT

# The system's dialog, once it is up: its title.
system_dialog() {
    local found
    found=$("${wine[@]}" "$probe" dialog | tr -d '\r') || fail "$1 opened no window of the system's dialog class (#32770)"
    sed -n 's/^title=//p' <<<"$found"
}
no_system_dialog() {
    "${wine[@]}" "$probe" no-dialog >/dev/null || fail "the system's dialog stayed open"
}
# Waits up to a minute for the program's window to be titled $1.
wait_for_title() {
    local deadline=$((SECONDS + 60))
    until [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the window is titled \"$(xdotool getwindowname "$window")\", not \"$1\""
        sleep 0.1
    done
}
# A file name typed into the system's dialog, over the name it proposes.
type_file_name() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 50 "$1"
    xdotool key --clearmodifiers Return
}

forget_settings
folder=$work/documents
mkdir -p "$folder"
folder_windows=$("${wine[@]}" winepath -w "$folder" 2>/dev/null | tr -d '\r')
start_program "$program" program

echo "== Ctrl+O opens the system's Open dialog; cancelled, it changes nothing"
activate_program
xdotool key --clearmodifiers ctrl+o
[ "$(system_dialog Ctrl+O)" = Open ] || fail "the Open dialog is not titled Open"
xdotool key --clearmodifiers Escape
no_system_dialog
wait_for_title "$title"

echo "== Ctrl+S opens the system's Save As dialog, and saves under the name typed there"
activate_program
xdotool key --clearmodifiers ctrl+s
[ "$(system_dialog Ctrl+S)" = "Save As" ] || fail "the Save As dialog is not titled Save As"
type_file_name "$folder_windows\\saved.txt"
no_system_dialog
wait_for_title "saved.txt - Quibbo Scientific"
[ -f "$folder/saved.txt" ] || fail "Save As wrote no $folder/saved.txt"

echo "== Ctrl+O opens what is chosen in the system's dialog"
printf 'notes\n' >"$folder/other.txt"
activate_program
xdotool key --clearmodifiers ctrl+o
system_dialog Ctrl+O >/dev/null
type_file_name "$folder_windows\\other.txt"
no_system_dialog
wait_for_title "other.txt - Quibbo Scientific"

echo "== after the Open, the menu bar takes a click: Settings, Make Topmost Window"
client=$("${wine[@]}" "$probe" window "other.txt - Quibbo Scientific" | tr -d '\r' | sed -n 's/^client=//p')
read -r x y _ _ <<<"$client"
[ -n "$y" ] || fail "the program's window has no client area"
# Settings is the second title of the menu bar, after File.
xdotool mousemove --sync $((x + 55)) $((y + 9)) click 1
sleep_until_menu
xdotool key m
deadline=$((SECONDS + 30))
until "${wine[@]}" reg query "$settings_key\\Settings" /v Topmost 2>/dev/null | tr -d '\r' | grep -q 'REG_DWORD[[:space:]]*0x1'; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the Settings menu, clicked after an Open, did not set Topmost"
    sleep 0.2
done

echo "== Ctrl+P without a printer says there is none"
activate_program
xdotool key --clearmodifiers ctrl+p
"${wine[@]}" "$probe" window 'Quibbo Scientific' >/dev/null || fail "Ctrl+P showed no message box"
"${wine[@]}" "$probe" clear-clipboard || fail "the clipboard cannot be emptied"
xdotool key --clearmodifiers ctrl+c
deadline=$((SECONDS + 30))
until "${wine[@]}" "$probe" clipboard 2>/dev/null | tr -d '\r' | grep -q -F 'No printer is installed.'; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the message box does not say that there is no printer: $("${wine[@]}" "$probe" clipboard | tr -d '\r')"
    sleep 0.2
done
"${wine[@]}" "$probe" clipboard | tr -d '\r' | grep -F 'printer'
xdotool key --clearmodifiers Return
close_program
echo "all passed"
