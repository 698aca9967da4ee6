#!/usr/bin/env bash
# check-installed-tree.sh PREFIX VERSION
#
# What `cmake --install` put under PREFIX is what a desktop needs to list,
# show and start the program: every file in place, the rendered icons at
# their sizes, a desktop entry whose program and icon are the installed ones,
# and the one version everywhere it is written (both programs, both manual
# pages, the newest release of the metainfo, the changelog).
set -uo pipefail

prefix=$1
version=$2
id=com.example.QuibboScientific
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expected=(
    bin/quibbo-scientific
    bin/quibbo-keys
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    "share/icons/hicolor/48x48/apps/$id.png"
    "share/icons/hicolor/256x256/apps/$id.png"
    share/man/man1/quibbo-scientific.1.gz
    share/man/man1/quibbo-keys.1.gz
    share/doc/quibbo-scientific/copyright
    share/doc/quibbo-scientific/changelog.gz
)
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in bin/quibbo-scientific bin/quibbo-keys; do
    [ -x "$prefix/$program" ] || fail "$program is not executable"
done

# A PNG's width and height are the two big-endian 32-bit numbers at byte 16.
for size in 48 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || continue
    if [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        fail "$png is not a PNG image"
        continue
    fi
    read -r width height < <(od -An -j16 -N8 -tu1 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height, not $size x $size"
done

# The entry names the installed program and an icon of the hicolor theme.
entry=$prefix/share/applications/$id.desktop
if [ -f "$entry" ]; then
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    exec_program=${exec_line%% *}
    [ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry starts '$exec_program', which is not in $prefix/bin"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon '$icon' is not in the hicolor theme"
fi
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ "$launchable" = "$id.desktop" ] || fail "the metainfo launches '$launchable', not $id.desktop"
    newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
    [ "$newest" = "$version" ] || fail "the newest release in the metainfo is '$newest', not $version"
fi

for page in quibbo-scientific quibbo-keys; do
    file=$prefix/share/man/man1/$page.1.gz
    [ -f "$file" ] || continue
    title=$(gzip -dc "$file" | grep -m 1 '^\.TH') || { fail "$page.1.gz does not decompress to a manual page"; continue; }
    case $title in
    *"\"Quibbo Scientific $version\""*) ;;
    *) fail "$page.1 is headed '$title', not for version $version" ;;
    esac
done

changelog=$prefix/share/doc/quibbo-scientific/changelog.gz
if [ -f "$changelog" ]; then
    newest=$(gzip -dc "$changelog" | sed -n '1s/^quibbo-scientific (\([^)]*\)).*/\1/p')
    [ "$newest" = "$version" ] || fail "the changelog's newest entry is for '$newest', not $version"
fi

# Without a display the desktop program answers --version all the same.
for program in quibbo-scientific quibbo-keys; do
    [ -x "$prefix/bin/$program" ] || continue
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version 2>&1)
    [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "the installed tree under $prefix is complete, version $version"
