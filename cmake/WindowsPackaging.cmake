# The Windows installer and the portable zip, of everything the install rules
# put into the program's folder: the two programs, LICENSE.txt,
# THIRD-PARTY-NOTICES.txt and README.txt.
#
#   cpack --config <build>/CPackConfig.cmake         <build>/quibbo-scientific-<version>-windows-x64-setup.exe
#   cmake --build <build> --target quibbo_windows_zip  <build>/quibbo-scientific-<version>-windows-x64.zip
#
# The installer is CPack's NSIS generator with an installer script of our own
# (windows-installer/NSIS.template.in): Debian's nsis builds it, and its
# amd64 stub makes it a 64-bit program that writes where 64-bit Windows
# keeps programs and their uninstall entries. It installs for all users
# under Program Files, needing administrator rights; the zip is for anyone
# without them. scripts/release.sh builds both from the windows-release
# preset.

set(homepage "https://www.example.com/quibbo")

# The programs carry their libraries linked in: the notices quote every
# licence from the source each was built from, Qt's included. Without that
# source no package is made.
if(QUIBBO_BUILD_GUI AND NOT QUIBBO_QT_SOURCE_DIR)
    message(STATUS "No Windows installer or zip: the source of Qt for Windows, whose licence texts "
                   "the notices quote, is not there (scripts/build-qt-windows.sh --print-source)")
    return()
endif()

set(documents ${CMAKE_BINARY_DIR}/windows-documents)
set(notices ${documents}/THIRD-PARTY-NOTICES.txt)
set(licence ${documents}/LICENSE.txt)
set(readme ${documents}/README.txt)
set(notices_script ${PROJECT_SOURCE_DIR}/res/windows/ThirdPartyNotices.cmake)

set(notices_arguments -DOUTPUT=${notices} -DVERSION=${PROJECT_VERSION} -DHOMEPAGE=${homepage}
    -DCXX=${CMAKE_CXX_COMPILER})
set(notices_depends ${notices_script})
if(QUIBBO_BUILD_GUI)
    set(patch_dir ${PROJECT_SOURCE_DIR}/scripts/qt-windows-patches)
    file(GLOB patches CONFIGURE_DEPENDS ${patch_dir}/*.patch)
    list(APPEND notices_arguments -DQT_SOURCE_DIR=${QUIBBO_QT_SOURCE_DIR} -DQT_PATCH_DIR=${patch_dir})
    list(APPEND notices_depends ${patches} ${QUIBBO_QT_SOURCE_DIR}/debian/changelog)
endif()
add_custom_command(OUTPUT ${notices}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${documents}
    COMMAND ${CMAKE_COMMAND} ${notices_arguments} -P ${notices_script}
    DEPENDS ${notices_depends}
    COMMENT "Writing the third-party notices of the Windows programs"
    VERBATIM)
# Windows' editors expect the lines to end in CRLF. (The licence has no @.)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licence} @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/README.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)
add_custom_target(quibbo_windows_notices ALL DEPENDS ${notices})
install(FILES ${licence} ${notices} ${readme} DESTINATION .)

set(CPACK_PACKAGE_NAME "Quibbo Scientific")
set(CPACK_PACKAGE_VENDOR "Zentrel Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A small scientific calculator for the desktop")
set(CPACK_PACKAGE_HOMEPAGE_URL ${homepage})
# The folder below Program Files, and the name of the uninstall entry's key.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quibbo Scientific")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Quibbo Scientific")
set(CPACK_RESOURCE_FILE_LICENSE ${licence})
set(CPACK_GENERATOR NSIS)
set(file_base quibbo-scientific-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_FILE_NAME ${file_base}-setup)
# The release preset's programs are stripped as they are linked (their
# symbols kept apart); other builds' are stripped as they are packaged.
if(NOT QUIBBO_SEPARATE_DEBUG_INFO)
    set(CPACK_STRIP_FILES ON)
endif()

# The portable zip: the same files in a folder of the zip's name, written
# the same way from the same files (windows-installer/PortableZip.cmake),
# which CPack's zip does not do (its entries carry Unix times and owners, in
# the order the folder lists them).
add_custom_target(quibbo_windows_zip
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_BINARY_DIR}/${file_base}.zip -DFOLDER=${file_base}
        -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTRIP=${CPACK_STRIP_FILES}
        -P ${CMAKE_CURRENT_LIST_DIR}/windows-installer/PortableZip.cmake
    COMMENT "Writing ${file_base}.zip"
    VERBATIM)
add_dependencies(quibbo_windows_zip quibbo-keys quibbo_windows_notices)
if(TARGET quibbo-scientific)
    add_dependencies(quibbo_windows_zip quibbo-scientific)
endif()

# The installer script, windows-installer/NSIS.template.in, is found on the
# module path in place of CPack's own.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows-installer)
set(CPACK_NSIS_DISPLAY_NAME "Quibbo Scientific")
set(CPACK_NSIS_PACKAGE_NAME "Quibbo Scientific")
set(CPACK_NSIS_URL_INFO_ABOUT ${homepage})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/windows/quibbo-scientific.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/windows/quibbo-scientific.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The Start-menu shortcut and the entry's icon are the desktop program's;
# a build without it installs quibbo-keys alone, with no shortcut.
if(QUIBBO_BUILD_GUI)
    set(CPACK_QUIBBO_START_PROGRAM quibbo-scientific.exe)
else()
    set(CPACK_QUIBBO_START_PROGRAM "")
endif()

include(CPack)
