#!/usr/bin/env bash
# check-notices.sh NOTICES BUILD_DIR QT_PREFIX MAP...
#
# THIRD-PARTY-NOTICES.txt against what the programs really link, read from
# the linker's maps of the programs: every archive and object file the
# linker took from outside the build tree (BUILD_DIR) has its notice. Qt's
# libraries and the libraries Qt bundles come from QT_PREFIX (empty without
# Qt); everything else from a Debian package, whose copyright file the
# notices carry. The libraries Qt's Windows build carries, and the GCC
# runtime library exception, are named in any case.
#
# Exit status 0 on success, 1 on failure.
set -uo pipefail

notices=$1
build=$2
qt_prefix=$3
shift 3
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -f "$notices" ] || { echo "FAIL: $notices was not written" >&2; exit 1; }
text=$(tr -d '\r' <"$notices")
# The contents: one line per library, "  N. TITLE".
contents=$(sed -n '/^Contents:$/,/^====/p' <<<"$text")

has_notice() { # has_notice TITLE-REGEX WHAT
    grep -q -E "^  [0-9]+\. ($1)" <<<"$contents" || fail "no notice for $2"
}

# The linked files from outside the build tree: archives whose members the
# linker took, and objects it loaded.
linked=$(for map in "$@"; do
    [ -f "$map" ] || { echo "missing-map:$map"; continue; }
    sed -n -e 's|^\(/[^(]*\.a\)(.*|\1|p' -e 's|^ *\(/[^ (]*\.o\(bj\)\?\)\( .*\)\?$|\1|p' "$map"
done | sort -u)
grep '^missing-map:' <<<"$linked" | sed 's/^missing-map:/FAIL: no link map /' >&2 && failures=$((failures + 1))

packages=
while read -r file; do
    [ -n "$file" ] || continue
    case $file in
    missing-map:*) continue ;;
    "$build"/*) continue ;;
    esac
    if [ -n "$qt_prefix" ] && [[ $file == "$qt_prefix"/* ]]; then
        case $(basename "$file") in
        libQt6BundledFreetype.a) has_notice 'Freetype' "FreeType ($file)" ;;
        libQt6BundledHarfbuzz.a) has_notice 'HarfBuzz' "HarfBuzz ($file)" ;;
        libQt6BundledLibpng.a) has_notice 'LibPNG' "libpng ($file)" ;;
        libQt6BundledLibjpeg.a) has_notice 'LibJPEG' "libjpeg ($file)" ;;
        libQt6BundledPcre2.a) has_notice 'PCRE2' "PCRE2 ($file)" ;;
        libQt6BundledZLIB.a) has_notice '.*zlib' "zlib ($file)" ;;
        libQt6Bundled*) fail "a library Qt bundles that the notices test does not know: $file" ;;
        *) has_notice 'Qt [0-9.]+ ' "Qt ($file)" ;;
        esac
        continue
    fi
    package=$(dpkg-query -S "$(realpath "$file")" 2>/dev/null | head -n 1 | cut -d: -f1)
    if [ -z "$package" ]; then
        fail "$file is linked but no Debian package owns it"
        continue
    fi
    packages+=" $package"
done <<<"$linked"

for package in $(tr ' ' '\n' <<<"$packages" | sort -u); do
    grep -q -F "From Debian's package $package," <<<"$text" || fail "no notice for Debian's package $package, which the programs link"
done

# What the issue of licences is about, named whatever the maps say.
has_notice 'libstdc\+\+' libstdc++
has_notice 'libgcc' libgcc
has_notice 'winpthreads' winpthreads
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' <<<"$text" || fail "the GCC runtime library exception's text is missing"
if [ -n "$qt_prefix" ]; then
    has_notice 'Qt [0-9.]+ ' Qt
    grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' <<<"$text" || fail "the LGPL's text is missing"
    grep -q -E "Source: Debian's source package qt6-base [^ ]+ .*scripts/qt-windows-patches/" <<<"$text" ||
        fail "Qt's source (Debian's qt6-base and the patches) is not named"
    for library in 'Freetype' 'HarfBuzz' 'PCRE2' '.*zlib' 'LibPNG' 'LibJPEG' 'Efficient Binary-Decimal'; do
        has_notice "$library" "$library"
    done
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$(grep -c -E '^  [0-9]+\. ' <<<"$contents") notices, for every library in $(wc -l <<<"$linked") linked files"
