#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows from Debian's source package, with the
# MinGW-w64 cross compiler (posix threads): static, release, and only what the
# desktop program and its widget tests use (Core, Gui, Widgets, Test,
# PrintSupport, the windows platform plugin and style). The third-party code
# Qt needs comes from Qt's own bundled copies, so the result has no DLL beyond
# Windows' own. The host tools (moc, rcc, uic) are Debian's qt6-base-dev-tools
# of the same version.
#
# The installed Qt goes to a cache folder outside any build tree, named after
# the version and a hash of the options, and is reused as long as both match:
#   ${XDG_CACHE_HOME:-~/.cache}/quibbo-scientific/qt-6.4.2-mingw-static-<hash>
# With --print-prefix the script only prints that folder and exits (0 when the
# Qt there is complete, 1 when it is not built yet); with --print-source it
# prints the folder of the Qt source it builds from (0 when it is unpacked
# there), whose licence files go into the Windows programs' notices.
#
# QUIBBO_QT_JOBS sets the parallel compile jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

qt_version=6.4.2
debian_source=qt6-base
debian_version=6.4.2+dfsg-10

# Everything that changes the installed Qt goes into the hash of its folder.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    # Modules: Core, Gui, Widgets, Test and PrintSupport stay.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_zstd=OFF
    -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
    -DFEATURE_style_windows=ON -DFEATURE_style_windowsvista=ON
    -DFEATURE_accessibility=ON
    # Debian's source leaves out the graphics-tablet API's third-party
    # headers (their licence forbids changes); the calculator takes no tablet
    # input.
    -DFEATURE_tabletevent=OFF
    # Qt's bundled copies, never a library of the build machine.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON
    -DFEATURE_png=ON -DFEATURE_jpeg=ON -DFEATURE_pkg_config=OFF
)
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
# Fixes to Qt's source for this configuration, applied after unpacking.
patches=("$root"/scripts/qt-windows-patches/*.patch)
hash=$(printf '%s\n' "$debian_version" "${qt_options[@]}" | cat - "$toolchain" "${patches[@]}" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quibbo-scientific
prefix=$cache/qt-$qt_version-mingw-static-$hash
stamp=$prefix/.quibbo-complete
work=$cache/qt-$qt_version-mingw-work
source_dir=$work/$debian_source-${debian_version%-*}

if [ "${1:-}" = --print-prefix ]; then
    echo "$prefix"
    [ -f "$stamp" ]
    exit
fi
if [ "${1:-}" = --print-source ]; then
    echo "$source_dir"
    [ -f "$source_dir/CMakeLists.txt" ]
    exit
fi
if [ -f "$stamp" ]; then
    echo "Qt $qt_version for Windows is already built: $prefix"
    exit 0
fi

bash scripts/install-deps.sh

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

mkdir -p "$work"
if [ ! -f "$source_dir/CMakeLists.txt" ]; then
    # Debian's source packages are found through a deb-src entry for bookworm
    # main, added in its own file when none is there yet.
    if ! (cd "$work" && apt-get source --download-only -qq "$debian_source=$debian_version" 2>/dev/null); then
        echo "Adding Debian's bookworm source packages to apt (deb-src)"
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/quibbo-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
        "${sudo_cmd[@]}" apt-get update -qq
        (cd "$work" && apt-get source --download-only -qq "$debian_source=$debian_version")
    fi
    # Unpacked with Debian's patches applied.
    rm -rf "$source_dir"
    (cd "$work" && dpkg-source -x "${debian_source}_${debian_version}.dsc" "$source_dir" >/dev/null)
fi
for patch in "${patches[@]}"; do
    # Applied once: a patch that reverses cleanly is in already.
    if ! patch -d "$source_dir" -p1 -R --dry-run --silent <"$patch" >/dev/null 2>&1; then
        patch -d "$source_dir" -p1 --silent <"$patch"
    fi
done

export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
jobs=${QUIBBO_QT_JOBS:-$(nproc)}
build=$work/build-$hash
start=$SECONDS
echo "== Configuring Qt $qt_version for Windows into $prefix"
# Debian keeps the host Qt's CMake packages below lib/<multiarch>.
host_cmake_dir=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' -print -quit)")")
nice -n 10 cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    "${qt_options[@]}" >"$work/configure-$hash.log"
echo "== Building Qt with $jobs jobs (log: $work/build-$hash.log)"
nice -n 10 cmake --build "$build" -j "$jobs" >"$work/build-$hash.log"
cmake --install "$build" >/dev/null
touch "$stamp"
echo "Qt $qt_version for Windows built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s;" \
    "installed size $(du -sh "$prefix" | cut -f1): $prefix"
