#!/usr/bin/env bash
# Builds the optimised program and its Debian package,
# build/default/quibbo-scientific_<version>_<arch>.deb, ready for
# `sudo apt-get install ./build/default/quibbo-scientific_<version>_<arch>.deb`.
#
# Usage: scripts/package.sh [BUILD_DIR]   (default: the default preset's
#                                          build/default)
# A BUILD_DIR given must be configured already; the package is written there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${1:-}
if [ -z "$build" ]; then
    build=build/default
    # The package holds the desktop program, whatever an earlier configure
    # left in the cache.
    cmake --preset default -DQUIBBO_BUILD_GUI=ON >/dev/null
    cmake --build --preset default -j "$(nproc)"
else
    if [ ! -f "$build/CPackConfig.cmake" ]; then
        echo "package: $build is not a build tree configured with the desktop program (QUIBBO_BUILD_GUI=ON)" >&2
        exit 1
    fi
    cmake --build "$build" -j "$(nproc)"
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build"
# CPack's staging folder is of no use once the package is written.
rm -rf "$build/_CPack_Packages"

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$build/quibbo-scientific_${version}_$(dpkg --print-architecture).deb
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
