#!/usr/bin/env bash
# Installs what a fresh Debian or Ubuntu machine lacks to build, run and test
# Quibbo Scientific. Packages already present are skipped.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    clang libclang-rt-dev clang-format clang-tidy
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6 qt6-base-dev-tools qt6-qpa-plugins
    libgl-dev libxcb1-dev libxkbcommon-dev libx11-dev
    xvfb xauth xdotool x11-utils time python3
    fonts-dejavu-core locales
    desktop-file-utils appstream librsvg2-bin imagemagick
    dpkg-dev file
    ccache
    weston xwayland qt6-wayland libweston-10-dev libwayland-dev
    g++-mingw-w64-x86-64-posix googletest wine64
)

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
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
