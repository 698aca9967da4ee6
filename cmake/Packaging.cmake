# The Debian package: `cpack -G DEB` in a configured build tree (or
# scripts/package.sh) writes quibbo-scientific_<version>_<arch>.deb with
# everything the install rules put under /usr.
#
# Native Wayland needs Qt's Wayland platform plugin, which the program does
# not link: the package suggests it. Without it the program runs through
# Xwayland, as it does by default anyway.

# On Windows: the installer and the portable zip.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
    return()
endif()

# A package of this name without the desktop program would mislead.
if(NOT QUIBBO_BUILD_GUI)
    message(STATUS "No Debian package: the desktop program is not built (QUIBBO_BUILD_GUI is OFF)")
    return()
endif()
if(NOT UNIX OR APPLE)
    message(STATUS "No Debian package: it is built on Debian and Ubuntu only")
    return()
endif()

set(CPACK_PACKAGE_NAME quibbo-scientific)
set(CPACK_PACKAGE_VENDOR "Zentrel Software")
set(CPACK_PACKAGE_CONTACT "Zentrel Software <support@example.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/quibbo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small scientific calculator for the desktop")
# Debian shows the long description as it stands: paragraphs split by "."
# lines, each line short enough for a terminal.
set(CPACK_PACKAGE_DESCRIPTION [=[
Quibbo Scientific is a compact calculator window: a one-line display above
a keypad with the four operations, memory, reciprocal, square root, square,
percent, pi, powers and roots, scientific notation, logarithms and
trigonometric functions in degrees or radians, an inverse mode and two
levels of parentheses. Every key also works from the keyboard.
.
Results are shown at 2, 4 or 6 decimals or at up to 14, and the calculator
evaluates either strictly in the order keyed or with multiplication and
division first.
.
The package also holds quibbo-keys, which presses keys on the same
calculator without a window and prints its display, for scripts.]=])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build type keeps debugging information; the package needs none of it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# quibbo-scientific_1.1.0_amd64.deb, the name Debian tools expect.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the shared libraries the binaries link
# (dpkg-shlibdeps, from dpkg-dev), so they follow whatever Qt the package was
# built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
# Qt's own dialogs (files, printing) in the program's languages; the
# program's own texts are built in. Chinese, Japanese and Korean texts need a
# font with their characters: the system's, Noto CJK or one that covers the
# same (without, they show as boxes).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-zenhei")

include(CPack)
