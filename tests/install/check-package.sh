#!/usr/bin/env bash
# check-package.sh BUILD_DIR VERSION
#
# Builds the Debian package of BUILD_DIR into a folder of its own and reads it
# back: the control fields, dependencies found from the shared libraries the
# programs link (Qt's widgets among them), and the files under /usr. Built
# a second time, it is the same file byte for byte: every time in it is
# SOURCE_DATE_EPOCH's, as a release sets it.
#
# Exit status 0 on success, 77 when dpkg-deb or dpkg-shlibdeps is missing
# (the test is then reported as skipped), 1 on failure.
set -uo pipefail

build=$1
version=$2
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian package dpkg-dev; scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 2023-11-14 22:13:20 UTC: no file of the build tree has that time.
export SOURCE_DATE_EPOCH=1700000000
arch=$(dpkg --print-architecture)
package() { # package FOLDER: builds the package into FOLDER
    mkdir -p "$1"
    if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$1" >"$1/cpack.log" 2>&1; then
        cat "$1/cpack.log" >&2
        echo "FAIL: cpack could not build the package" >&2
        exit 1
    fi
    if [ ! -f "$1/quibbo-scientific_${version}_$arch.deb" ]; then
        cat "$1/cpack.log" >&2
        echo "FAIL: cpack wrote no quibbo-scientific_${version}_$arch.deb" >&2
        exit 1
    fi
}
package "$work/first"
package "$work/second"
deb=$work/first/quibbo-scientific_${version}_$arch.deb
cmp "$deb" "$work/second/$(basename "$deb")" || fail "two builds of the package from one build tree differ"
# The archive's members and every file in the package carry the epoch's time.
(cd "$work" && ar x "$deb")
for member in "$work"/control.tar.* "$work"/data.tar.*; do
    tar -tvf "$member" --full-time | awk -v member="$(basename "$member")" \
        '$4 " " $5 != "2023-11-14 22:13:20" { print "FAIL: " member " has " $NF " at " $4 " " $5; bad = 1 } END { exit bad }' \
        >&2 || failures=$((failures + 1))
done
TZ=UTC ar tv "$deb" | grep -v 'Nov 14 22:13 2023' | sed 's/^/FAIL: the archive member is not at the epoch: /' >&2 \
    && failures=$((failures + 1))

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quibbo-scientific ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)', not utils"
[ "$(field Maintainer)" = "Zentrel Software <support@example.com>" ] || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the description has no long part: '$(field Description)'"

depends=$(field Depends)
echo "Depends: $depends"
# The package names, without their version conditions.
depended=$(sed -e 's/ *([^)]*)//g' -e 's/ *, */\n/g' <<<"$depends")
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q -x -F -e "$library" <<<"$depended" || fail "Depends lacks $library"
done

# Native Wayland needs Qt's Wayland plugin; the program runs without it.
[ "$(field Suggests)" = qt6-wayland ] || fail "Suggests is '$(field Suggests)', not qt6-wayland"
grep -q -x -F -e qt6-wayland <<<"$depended" && fail "Depends names qt6-wayland, which is only suggested"
# Qt's translations of its own dialogs, and a font for Chinese, Japanese and
# Korean; the program runs without them, in English dialogs or with boxes for
# those characters.
recommends="qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-zenhei"
[ "$(field Recommends)" = "$recommends" ] || fail "Recommends is '$(field Recommends)', not '$recommends'"

dpkg-deb --contents "$deb" | awk '{ print $NF }' >"$work/contents"
for file in \
    ./usr/bin/quibbo-scientific \
    ./usr/bin/quibbo-keys \
    ./usr/share/applications/com.example.QuibboScientific.desktop \
    ./usr/share/metainfo/com.example.QuibboScientific.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/com.example.QuibboScientific.svg \
    ./usr/share/icons/hicolor/48x48/apps/com.example.QuibboScientific.png \
    ./usr/share/icons/hicolor/256x256/apps/com.example.QuibboScientific.png \
    ./usr/share/man/man1/quibbo-scientific.1.gz \
    ./usr/share/man/man1/quibbo-keys.1.gz \
    ./usr/share/doc/quibbo-scientific/copyright \
    ./usr/share/doc/quibbo-scientific/changelog.gz; do
    grep -q -x -F -e "$file" "$work/contents" || fail "the package lacks $file"
done
if grep -v -E '^\./usr(/|$)' "$work/contents" | grep -q .; then
    fail "the package puts files outside /usr: $(grep -v -E '^\./usr(/|$)' "$work/contents" | tr '\n' ' ')"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$(basename "$deb"): $(wc -l <"$work/contents") entries, $(du -k "$deb" | cut -f1) kB"
