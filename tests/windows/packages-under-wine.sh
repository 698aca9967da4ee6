#!/usr/bin/env bash
# The Windows installer and the portable zip of BUILD_DIR, built here and
# used under Wine as a user would:
#
#   packages-under-wine.sh BUILD_DIR PORTABLE_ZIP_SCRIPT VERSION PROBE PROGRAM WINE...
#
# - the installer is under 10 MB;
# - the installer run silently (/S) puts the programs, the licence, the
#   notices, the readme and its uninstaller into Program Files\Quibbo
#   Scientific, and nothing else;
# - one uninstall entry holds the name, version, publisher, icon, uninstall
#   command, folder and size;
# - the Start menu's shortcut points at the program, with its icon;
# - the installed program starts, and 7+8= typed into it shows 15;
# - an installer of a higher version, run silently over it, leaves one entry
#   (of the new version) and one copy;
# - its uninstaller, run silently as Apps & Features runs it, leaves no file,
#   no shortcut and no entry, and the user's settings key stays;
# - the zip unpacked into a folder with spaces in its path runs both
#   programs and gets nothing written into it.
#
# PROGRAM is the desktop program in the build, empty where Qt for Windows is
# not built: the installer then holds quibbo-keys alone, and the checks of
# the desktop program are left out.
#
# Exit status 0 on success, 77 when the desktop program is to be checked
# but there is no X server or no xdotool (the test is then skipped; under
# CI=true that is a failure), 1 on failure.
set -euo pipefail

build=$1
zip_script=$2
version=$3
probe=$4
program=$5
shift 5
wine=("$@")

# shellcheck source=tests/windows/wine-session.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"

name='Quibbo Scientific'
install_dir='C:\Program Files\Quibbo Scientific'
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quibbo Scientific.lnk'

unix_path() { "${wine[@]}" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
entries() { "${wine[@]}" "$probe" entries "$name" | tr -d '\r'; }
entry_value() { sed -n "s/^$1=//p" <<<"$2"; }

# Runs the uninstaller the entry names, silently, and waits until the entry
# is gone: the uninstaller copies itself away and runs from there, so the
# command returns before the work is done.
uninstall() {
    local command deadline=$((SECONDS + 120))
    command=$(entry_value QuietUninstallString "$(entries)")
    [ -n "$command" ] || return 0
    # "C:\...\Uninstall.exe" /S
    "${wine[@]}" "$(sed 's/^"\([^"]*\)".*/\1/' <<<"$command")" /S
    while entries | grep -q '^key='; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the uninstall entry was still there two minutes after the uninstaller started"
        sleep 0.2
    done
}

# The program is stopped before the uninstaller runs, which cannot remove a
# running program's file.
cleanup() {
    stop_program
    uninstall >/dev/null 2>&1 || true
    end_session
}
trap cleanup EXIT

# The packages: this version's installer, one of a higher version, the zip.
higher=$(awk -F. -v OFS=. '{ $NF = $NF + 1; print }' <<<"$version")
for installer_version in "$version" "$higher"; do
    cpack --config "$build/CPackConfig.cmake" -R "$installer_version" -B "$work/installer-$installer_version" \
        >"$work/cpack-$installer_version.log" 2>&1 || { cat "$work/cpack-$installer_version.log" >&2; fail "cpack failed"; }
done
installer=$(echo "$work/installer-$version"/*-setup.exe)
higher_installer=$(echo "$work/installer-$higher"/*-setup.exe)
cmake -DOUTPUT="$work/portable.zip" -DFOLDER=portable -DBUILD_DIR="$build" -DSTRIP=ON -P "$zip_script" >/dev/null
echo "installer: $(du -k "$installer" | cut -f1) kB; zip: $(du -k "$work/portable.zip" | cut -f1) kB"
# A download of a few megabytes: the programs stripped, compressed together.
[ "$(stat -c %s "$installer")" -lt 10000000 ] || fail "the installer is $(stat -c %s "$installer") bytes, not under 10 MB"

# A machine without the program, with settings of the user's own.
uninstall
"${wine[@]}" reg add "$settings_key\\Settings" /v Precision /t REG_DWORD /d 4 /f >/dev/null 2>&1
install_unix=$(unix_path "$install_dir")
[ ! -e "$install_unix" ] || fail "$install_dir is there before the installer ran"

expected_files=(LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt Uninstall.exe quibbo-keys.exe)
[ -z "$program" ] || expected_files+=(quibbo-scientific.exe)
check_installed() { # check_installed VERSION
    local listed entry
    listed=$(cd "$install_unix" 2>/dev/null && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
    [ "$listed" = "$(printf '%s\n' "${expected_files[@]}" | LC_ALL=C sort | tr '\n' ' ')" ] ||
        fail "$install_dir holds '$listed', not '${expected_files[*]}'"
    entry=$(entries)
    [ "$(grep -c '^key=' <<<"$entry")" -eq 1 ] || fail "not one uninstall entry named $name: $entry"
    for check in "DisplayName=$name" "DisplayVersion=$1" "Publisher=Zentrel Software" \
        "UninstallString=\"$install_dir\\Uninstall.exe\"" "InstallLocation=$install_dir"; do
        grep -q -x -F -e "$check" <<<"$entry" || fail "the uninstall entry lacks $check: $entry"
    done
    local icon=$install_dir\\Uninstall.exe,0
    [ -z "$program" ] || icon=$install_dir\\quibbo-scientific.exe,0
    [ "$(entry_value DisplayIcon "$entry")" = "$icon" ] || fail "the entry's icon is not $icon: $entry"
    # Its size, in kB, is what the installed files take besides the
    # uninstaller, give or take a kilobyte a file.
    local size installed file files=()
    for file in "${expected_files[@]}"; do
        [ "$file" = Uninstall.exe ] || files+=("$file")
    done
    size=$(entry_value EstimatedSize "$entry")
    installed=$(($(cd "$install_unix" && cat "${files[@]}" | wc -c) / 1024))
    [ "${size:-0}" -ge $((installed - ${#expected_files[@]})) ] && [ "${size:-0}" -le $((installed + ${#expected_files[@]})) ] ||
        fail "the entry's size is ${size:-none} kB for $installed kB installed"
    # One copy: no other folder of Program Files holds the programs.
    local copies
    copies=$(find "$(unix_path 'C:\Program Files')" "$(unix_path 'C:\Program Files (x86)')" -name quibbo-keys.exe | wc -l)
    [ "$copies" -eq 1 ] || fail "$copies copies of quibbo-keys.exe are installed"
}

echo "== the installer, run silently, installs into Program Files"
"${wine[@]}" "$installer" /S || fail "the installer ended with status $?"
check_installed "$version"
echo "installed: ${expected_files[*]}; one entry, version $version"

if [ -n "$program" ]; then
    echo "== the Start menu's shortcut starts the program"
    [ -f "$(unix_path "$shortcut")" ] || fail "there is no shortcut $shortcut"
    link=$("${wine[@]}" "$probe" shortcut "$shortcut" | tr -d '\r') || fail "the shortcut cannot be read"
    grep -q -x -F -e "target=$install_dir\\quibbo-scientific.exe" <<<"$link" || fail "the shortcut does not start the program: $link"
    grep -q -x -F -e "icon=$install_dir\\quibbo-scientific.exe,0" <<<"$link" || fail "the shortcut has not the program's icon: $link"

    echo "== the installed program starts, and 7+8= shows 15"
    start_program "$install_dir\\quibbo-scientific.exe" installed
    type_into_program '7+8='
    shown=$(display_text)
    [ "$shown" = 15 ] || fail "the installed program's display shows '$shown' after 7+8="
    close_program
fi

echo "== an installer of version $higher replaces it in place"
"${wine[@]}" "$higher_installer" /S || fail "the installer of version $higher ended with status $?"
check_installed "$higher"
echo "one entry, version $higher, one copy"

echo "== the uninstaller, run silently, removes everything but the settings"
uninstall
[ ! -e "$install_unix" ] || fail "$install_dir is left with: $(ls -A "$install_unix" | tr '\n' ' ')"
[ ! -e "$(unix_path "$shortcut")" ] || fail "the shortcut is left"
"${wine[@]}" reg query "$settings_key\\Settings" /v Precision >/dev/null 2>&1 ||
    fail "the uninstaller took the user's settings ($settings_key) with it"
echo "no file, no shortcut, no entry; the settings key stays"

echo "== the zip, unpacked into a folder with spaces, runs from there"
folder="$work/a folder with spaces"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$work/portable.zip")
unpacked=$folder/portable
before=$(cd "$unpacked" && find . | LC_ALL=C sort)
unpacked_windows=$("${wine[@]}" winepath -w "$unpacked" 2>/dev/null | tr -d '\r')
said=$("${wine[@]}" "$unpacked_windows\\quibbo-keys.exe" 2 + 3 = | tr -d '\r')
[ "$said" = 5 ] || fail "quibbo-keys.exe from the zip says '$said' to 2 + 3 ="
if [ -n "$program" ]; then
    start_program "$unpacked_windows\\quibbo-scientific.exe" unpacked
    close_program
fi
[ "$(cd "$unpacked" && find . | LC_ALL=C sort)" = "$before" ] || fail "running the programs wrote into their folder"
echo "both programs run from \"$unpacked_windows\""
echo "all passed"
