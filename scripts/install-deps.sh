#!/usr/bin/env bash
# Installs what a fresh Debian or Ubuntu machine lacks for Quibbo Scientific.
# Packages already present are skipped.
#
#   install-deps.sh program   what building and running the desktop program
#                             needs (scripts/run.sh)
#   install-deps.sh           that, and what the tests, the benchmarks, the
#                             fuzzer and the Windows cross build add
#                             (scripts/test.sh)
set -euo pipefail

program_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgl-dev libxcb1-dev libxcb-xkb-dev libxkbcommon-dev libx11-dev
    fonts-dejavu-core
    librsvg2-bin
)

packages=(
    clang libclang-rt-dev clang-format clang-tidy
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-private-dev
    xvfb xauth xdotool x11-utils openbox time python3
    # a password database of the tests' own, for the program started without HOME
    libnss-wrapper
    locales
    # Chinese, Japanese and Korean texts: the translations' suites check that
    # no character shows as the missing-glyph box, here and under Wine
    fonts-noto-cjk
    desktop-file-utils appstream imagemagick
    dpkg-dev file man-db
    # the Debian package checked as Debian checks it; the Windows installer
    # and the portable zip
    lintian nsis zip
    ccache valgrind
    weston xwayland qt6-wayland libweston-10-dev libwayland-dev
    # Wine's own Windows fonts (Tahoma, MS Sans Serif) and one made to
    # Arial's measures: without them the desktop program under Wine falls
    # back to a serif font
    g++-mingw-w64-x86-64-posix googletest wine64 fonts-wine fonts-liberation2
    # the screen-reader test: Orca, a window manager for the focus, speech
    orca openbox speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11 at-spi2-core
)

case ${1:-all} in
program) packages=("${program_packages[@]}") ;;
all) packages=("${program_packages[@]}" "${packages[@]}") ;;
*)
    echo "usage: $0 [program]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
