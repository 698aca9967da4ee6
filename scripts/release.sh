#!/usr/bin/env bash
# Makes a release in dist/, from the last commit:
#
#   quibbo-scientific_<version>_<arch>.deb                   the Debian package
#   quibbo-scientific-<version>-windows-x64-setup.exe        the Windows installer
#   quibbo-scientific-<version>-windows-x64.zip              the portable Windows programs
#   quibbo-scientific-<version>-windows-x64-symbols.zip      their debug information
#   quibbo-scientific-<version>.tar.gz                       the source (git archive)
#   SHA256SUMS
#
# The Windows files need Qt for Windows (scripts/build-qt-windows.sh, about
# three quarters of an hour once); where it is not built the script says so
# and makes the rest.
#
# Everything is built afresh in build/release-linux and build/windows-release,
# with SOURCE_DATE_EPOCH set to the last commit's time: every time written
# into the packages is that one (the installer stores no file dates), so
# that two runs make the same .deb, installer and zips byte for byte. A tree with uncommitted changes is refused (the source
# archive is the commit's, and the programs would not be); --dirty allows it.
#
# Usage: scripts/release.sh [--dirty]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --dirty ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "release: the tree has uncommitted changes; commit them first (or: scripts/release.sh --dirty)" >&2
    exit 1
fi

bash scripts/install-deps.sh

if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
jobs=$(nproc)
version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt | head -n 1)
dist=$PWD/dist
rm -rf "$dist"
mkdir -p "$dist"

step_start=$SECONDS
step_done() { # step_done WHAT
    echo "== $1: $((SECONDS - step_start)) s"
    step_start=$SECONDS
}

echo "== Release $version of $(git log -1 --format='%h, %cd' --date=iso-strict) (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"

linux=build/release-linux
rm -rf "$linux"
cmake --preset program -B "$linux" -DQUIBBO_BUILD_GUI=ON >/dev/null
cmake --build "$linux" -j "$jobs"
step_done "Linux build"
bash scripts/package.sh "$linux" >/dev/null
deb=$(find "$linux" -maxdepth 1 -name "quibbo-scientific_${version}_*.deb")
cp "$deb" "$dist/"
step_done "Debian package"

if qt=$(bash scripts/build-qt-windows.sh --print-prefix); then
    echo "== Qt for Windows: $qt"
    windows=build/windows-release
    rm -rf "$windows"
    cmake --preset windows-release >/dev/null
    cmake --build --preset windows-release -j "$jobs"
    step_done "Windows build"
    base=quibbo-scientific-$version-windows-x64
    cpack --config "$windows/CPackConfig.cmake" -B "$windows/packages" >/dev/null
    rm -rf "$windows/packages/_CPack_Packages"
    cp "$windows/packages/$base-setup.exe" "$dist/"
    step_done "Windows installer"
    cmake --build "$windows" --target quibbo_windows_zip
    cp "$windows/$base.zip" "$dist/"
    cmake -DOUTPUT="$dist/$base-symbols.zip" -DFOLDER="$base-symbols" \
        "-DFILES=$windows/shell/quibbo-scientific.exe.debug;$windows/cli/quibbo-keys.exe.debug" \
        -P cmake/windows-installer/PortableZip.cmake
    step_done "Windows zips"
else
    echo "== No Windows installer or zip: Qt for Windows is not built here" \
        "(scripts/build-qt-windows.sh builds it, once, in about three quarters of an hour)"
fi

git archive --format=tar.gz --prefix="quibbo-scientific-$version/" -o "$dist/quibbo-scientific-$version.tar.gz" HEAD
step_done "source archive"

(cd "$dist" && sha256sum -- * >SHA256SUMS)
echo "== dist/"
(cd "$dist" && ls -l --time-style=+ -- * | awk '{ printf "%12d  %s\n", $5, $NF }')
cat "$dist/SHA256SUMS"
