#!/usr/bin/env bash
# Makes res/windows/quibbo-scientific.ico, the Windows application icon, from
# the scalable one: rendered at each size Windows asks for (16, 24, 32, 48
# and 256 pixels) and packed into one icon file. Run it after changing the
# SVG; a test of the Linux build (quibbo_windows_icon_matches_svg) fails until
# then. The icon is kept in the tree so that a Windows build needs neither
# tool.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 24 32 48 256; do
    rsvg-convert --width=$size --height=$size --keep-aspect-ratio --format=png \
        --output="$work/$size.png" res/icons/com.example.QuibboScientific.svg
    pngs+=("$work/$size.png")
done
convert "${pngs[@]}" res/windows/quibbo-scientific.ico
echo "res/windows/quibbo-scientific.ico: $(identify -format '%wx%h ' res/windows/quibbo-scientific.ico)"
