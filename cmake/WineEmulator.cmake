# Runs the Windows programs of a cross build under Wine: GoogleTest's test
# discovery at build time and every test. The Wine prefix (Wine's C: drive and
# registry) lives in the build tree, so a build touches nothing of the user's;
# Wine creates it on its first start. Wine's own diagnostics are off, and the
# .NET and HTML engines it would offer to install are not wanted.
if(NOT CMAKE_CROSSCOMPILING OR NOT WIN32 OR CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()

find_program(QUIBBO_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUIBBO_WINE)
    message(WARNING "No wine64: the Windows tests cannot run here (Debian package wine64)")
    return()
endif()

set(QUIBBO_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${QUIBBO_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${QUIBBO_WINE})
