#!/usr/bin/env bash
# The Windows icon (ICO) against the scalable icon it was made from: each of
# its images equals the SVG rendered at that size, pixel for pixel, so an
# edited SVG cannot leave Windows with the old picture.
#
#   check-windows-icon.sh ICO SVG
set -euo pipefail

ico=$1
svg=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sizes=$(identify -format '%w\n' "$ico" | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 256 " ] || { echo "FAIL: $ico has images of ${sizes}pixels, not 16 24 32 48 256" >&2; exit 1; }
index=0
for size in $sizes; do
    rsvg-convert --width="$size" --height="$size" --keep-aspect-ratio --format=png --output="$work/svg.png" "$svg"
    convert "$ico[$index]" "$work/ico.png"
    # compare prints the number of differing pixels and ends with status 1
    # when there are any.
    differing=$(compare -metric AE "$work/svg.png" "$work/ico.png" null: 2>&1) || true
    if [ "$differing" != 0 ]; then
        echo "FAIL: the ${size}-pixel image of $ico differs from $svg in $differing pixels (scripts/make-windows-icon.sh remakes it)" >&2
        exit 1
    fi
    index=$((index + 1))
done
echo "all $index images of $ico match $svg"
