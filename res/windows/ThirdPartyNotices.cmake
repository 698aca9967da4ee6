# Writes THIRD-PARTY-NOTICES.txt for the Windows programs, which carry their
# libraries linked in: Qt and the code Qt bundles, and the MinGW-w64 and GCC
# runtime libraries. Every licence text is read from the source the library
# was built from: Qt's from the Qt source tree scripts/build-qt-windows.sh
# built (its LICENSES folder and each bundled library's qt_attribution.json
# with the licence files beside it), the runtime libraries' from the Debian
# packages that installed them (their copyright files).
#
#   cmake -DOUTPUT=... -DVERSION=... -DHOMEPAGE=... -DCXX=<cross compiler>
#         [-DQT_SOURCE_DIR=... -DQT_PATCH_DIR=<the patches' folder>] -P ThirdPartyNotices.cmake
#
# Without QT_SOURCE_DIR (quibbo-keys.exe alone) only the runtime libraries are
# listed. A licence file that is missing stops the script: a notice without
# its text would be no notice.
cmake_minimum_required(VERSION 3.25)

foreach(variable OUTPUT VERSION HOMEPAGE CXX)
    if(NOT ${variable})
        message(FATAL_ERROR "ThirdPartyNotices.cmake: ${variable} is not set")
    endif()
endforeach()

set(rule "==============================================================================")
set(thin_rule "------------------------------------------------------------------------------")
set(contents "")
set(sections "")
set(section_number 0)

# One library: a heading, the facts, then the texts that go with it.
# add_section(TITLE ... FACTS <line>... TEXTS <file>...)
function(add_section)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TITLE;COPYRIGHT" "FACTS;TEXTS")
    math(EXPR number "${section_number} + 1")
    set(section_number ${number} PARENT_SCOPE)
    set(text "${rule}\n${number}. ${arg_TITLE}\n")
    foreach(fact IN LISTS arg_FACTS)
        string(APPEND text "   ${fact}\n")
    endforeach()
    string(APPEND text "${thin_rule}\n")
    if(arg_COPYRIGHT)
        string(APPEND text "${arg_COPYRIGHT}\n\n")
    endif()
    foreach(file IN LISTS arg_TEXTS)
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "ThirdPartyNotices.cmake: the licence file ${file} of ${arg_TITLE} is missing")
        endif()
        file(READ "${file}" licence)
        string(REGEX REPLACE "\r\n" "\n" licence "${licence}")
        string(REGEX REPLACE "\n+$" "" licence "${licence}")
        get_filename_component(name "${file}" NAME)
        string(APPEND text "[${name}]\n\n${licence}\n\n")
    endforeach()
    string(APPEND sections "${text}\n")
    set(sections "${sections}" PARENT_SCOPE)
    string(APPEND contents "  ${number}. ${arg_TITLE}\n")
    set(contents "${contents}" PARENT_SCOPE)
endfunction()

# A JSON member, or empty when the object has none.
function(json_get out json)
    string(JSON value ERROR_VARIABLE error GET "${json}" ${ARGN})
    if(error)
        set(value "")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(QT_SOURCE_DIR)
    file(STRINGS "${QT_SOURCE_DIR}/debian/changelog" first_line LIMIT_COUNT 1)
    if(NOT first_line MATCHES "^([a-z0-9.+-]+) \\(([^)]+)\\)")
        message(FATAL_ERROR "ThirdPartyNotices.cmake: no Debian source package named in ${QT_SOURCE_DIR}/debian/changelog")
    endif()
    set(qt_package ${CMAKE_MATCH_1})
    set(qt_package_version ${CMAKE_MATCH_2})
    string(REGEX REPLACE "\\+.*" "" qt_version "${qt_package_version}")
    file(GLOB patches "${QT_PATCH_DIR}/*.patch")
    list(SORT patches)
    set(patch_names "")
    foreach(patch IN LISTS patches)
        get_filename_component(name "${patch}" NAME)
        list(APPEND patch_names "scripts/qt-windows-patches/${name}")
    endforeach()
    list(JOIN patch_names ", " patch_names)
    set(qt_source "Debian's source package ${qt_package} ${qt_package_version} (apt-get source ${qt_package}=${qt_package_version}, or https://snapshot.debian.org/package/${qt_package}/${qt_package_version}/), changed by the patches in this program's source (${patch_names}) and built by its scripts/build-qt-windows.sh")

    add_section(TITLE "Qt ${qt_version} (in quibbo-scientific.exe)"
        FACTS
            "Licence: GNU Lesser General Public License version 3 (LGPL-3.0-only), Qt being also offered under the GNU GPL version 2 or 3"
            "Linked: Qt Core, Qt GUI, Qt Widgets, Qt Print Support, the Windows platform plugin, the Windows Vista style and the GIF, ICO and JPEG image plugins, with the code from elsewhere that follows"
            "Copyright (C) The Qt Company Ltd. and other contributors"
            "Source: ${qt_source}"
            "Homepage: https://www.qt.io/"
        TEXTS "${QT_SOURCE_DIR}/LICENSES/LGPL-3.0-only.txt" "${QT_SOURCE_DIR}/LICENSES/GPL-3.0-only.txt")

    # Qt names the code it carries from elsewhere in qt_attribution.json
    # files. Those of modules, platforms and features this Qt does not build
    # are left out, each for the reason given; any other is listed.
    set(not_built
        3rdparty/android "Android only"
        3rdparty/forkfd "Unix only"
        3rdparty/gradle "Android only"
        3rdparty/libpsl "Qt Network, not built"
        3rdparty/pixman "ARM NEON only"
        3rdparty/VulkanMemoryAllocator "Vulkan, configured out"
        3rdparty/wasm "WebAssembly only"
        3rdparty/xcb "X11 only"
        corelib/kernel "the macOS event dispatcher"
        dbus "Qt D-Bus, not built"
        gui/opengl "OpenGL, configured out"
        gui/vulkan "Vulkan, configured out"
        network "Qt Network, not built"
        plugins/platforms/cocoa "macOS only"
        testlib "Qt Test, linked only by the test programs")
    file(GLOB_RECURSE attribution_files RELATIVE "${QT_SOURCE_DIR}/src" "${QT_SOURCE_DIR}/src/*/qt_attribution.json")
    list(SORT attribution_files)
    foreach(attribution_file IN LISTS attribution_files)
        get_filename_component(dir "${attribution_file}" DIRECTORY)
        set(skipped FALSE)
        foreach(not_built_dir IN LISTS not_built)
            if("${dir}/" MATCHES "^${not_built_dir}/")
                set(skipped TRUE)
            endif()
        endforeach()
        if(skipped)
            continue()
        endif()
        set(dir_path "${QT_SOURCE_DIR}/src/${dir}")
        file(READ "${dir_path}/qt_attribution.json" json)
        string(JSON type TYPE "${json}")
        if(type STREQUAL "OBJECT")
            set(json "[${json}]")
        endif()
        string(JSON count LENGTH "${json}")
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON entry GET "${json}" ${index})
            foreach(field Name Version QtUsage License LicenseId LicenseFile CopyrightFile Copyright Homepage
                    DownloadLocation Path)
                json_get(${field} "${entry}" ${field})
                # The facts are passed on as a list.
                string(REPLACE ";" "," ${field} "${${field}}")
            endforeach()
            set(texts "")
            if(LicenseFile)
                list(APPEND texts "${dir_path}/${LicenseFile}")
            endif()
            json_get(license_files "${entry}" LicenseFiles)
            if(license_files)
                string(JSON files_count LENGTH "${entry}" LicenseFiles)
                math(EXPR files_last "${files_count} - 1")
                foreach(file_index RANGE ${files_last})
                    string(JSON file GET "${entry}" LicenseFiles ${file_index})
                    list(APPEND texts "${dir_path}/${file}")
                endforeach()
            endif()
            if(CopyrightFile)
                list(APPEND texts "${dir_path}/${CopyrightFile}")
            endif()
            set(title "${Name}")
            if(Version)
                string(APPEND title " ${Version}")
            endif()
            set(where "src/${dir}")
            if(Path)
                string(APPEND where "/${Path}")
            endif()
            set(licence "${License}")
            if(LicenseId AND NOT LicenseId STREQUAL License)
                string(APPEND licence " (${LicenseId})")
            endif()
            set(facts "Licence: ${licence}" "Used: ${QtUsage}" "Source: in Qt's source (section 1), ${where}")
            foreach(link Homepage DownloadLocation)
                if(${link} MATCHES "^https?:")
                    list(APPEND facts "Upstream: ${${link}}")
                    break()
                endif()
            endforeach()
            add_section(TITLE "${title} (part of Qt)" COPYRIGHT "${Copyright}"
                FACTS ${facts} TEXTS ${texts})
        endforeach()
    endforeach()
endif()

# The runtime libraries every program of the cross compiler links: found as
# the compiler finds them, each with the Debian package that installed it.
set(runtime_libraries libstdc++.a libgcc.a libgcc_eh.a libwinpthread.a libmingw32.a libmingwex.a libmsvcrt.a crt2.o)
set(runtime_names
    "libstdc++.a" "libstdc++, the GNU C++ library"
    "libgcc.a" "libgcc, GCC's runtime library"
    "libgcc_eh.a" "libgcc, GCC's runtime library"
    "libwinpthread.a" "winpthreads, the MinGW-w64 POSIX threads library"
    "libmingw32.a" "the MinGW-w64 C runtime"
    "libmingwex.a" "the MinGW-w64 C runtime"
    "libmsvcrt.a" "the MinGW-w64 C runtime"
    "crt2.o" "the MinGW-w64 C runtime")
set(runtime_packages "")
foreach(library IN LISTS runtime_libraries)
    execute_process(COMMAND "${CXX}" -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(path "${path}" ABSOLUTE)
    execute_process(COMMAND dpkg-query -S "${path}"
        OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE missing)
    if(missing OR NOT owner MATCHES "^([^:, ]+)(:[a-z0-9]+)?: ")
        message(FATAL_ERROR "ThirdPartyNotices.cmake: no Debian package owns ${path} (${CXX} -print-file-name=${library})")
    endif()
    set(package ${CMAKE_MATCH_1})
    list(FIND runtime_names "${library}" name_index)
    math(EXPR name_index "${name_index} + 1")
    list(GET runtime_names ${name_index} name)
    string(MAKE_C_IDENTIFIER "${package}" key)
    if(NOT package IN_LIST runtime_packages)
        list(APPEND runtime_packages ${package})
        set(names_${key} "")
        set(files_${key} "")
    endif()
    if(NOT name IN_LIST names_${key})
        list(APPEND names_${key} "${name}")
    endif()
    list(APPEND files_${key} "${library}")
endforeach()

set(copyright_hashes "")
foreach(package IN LISTS runtime_packages)
    string(MAKE_C_IDENTIFIER "${package}" key)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
        OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE " " "=" source_spec "${source}")
    # Debian's cross compilers are built from GCC's own source package.
    execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" ${package}
        OUTPUT_VARIABLE built_using COMMAND_ERROR_IS_FATAL ANY)
    if(built_using)
        string(REPLACE ";" "," built_using "${built_using}")
        string(APPEND source_spec ", built from ${built_using}")
    endif()
    # Packages of one source share their copyright file: its text is given once.
    set(copyright "/usr/share/doc/${package}/copyright")
    if(NOT EXISTS "${copyright}")
        message(FATAL_ERROR "ThirdPartyNotices.cmake: ${package} has no copyright file (${copyright})")
    endif()
    file(SHA256 "${copyright}" hash)
    list(FIND copyright_hashes "${hash}" same)
    if(same GREATER_EQUAL 0)
        math(EXPR same "${same} + 1")
        list(GET copyright_hashes ${same} same_section)
        set(texts "")
        set(copyright_fact "From Debian's package ${package}, whose copyright file is section ${same_section}'s")
    else()
        math(EXPR this_section "${section_number} + 1")
        list(APPEND copyright_hashes "${hash}" ${this_section})
        set(texts "${copyright}")
        set(copyright_fact "From Debian's package ${package}, whose copyright file follows")
    endif()
    list(JOIN names_${key} " and " names)
    list(JOIN files_${key} ", " files)
    if(package MATCHES "^(gcc|g\\+\\+)-")
        set(licence "GNU General Public License version 3 or later, with the GCC Runtime Library Exception version 3.1 (GPL-3.0-or-later WITH GCC-exception-3.1): the exception is in the copyright file's text, the GPL 3 in LICENSE.txt")
    else()
        set(licence "as the copyright file below gives it file by file: the Zope Public License 2.1, MIT (expat) and BSD-style licences and the public domain, winpthreads under MIT (expat)")
    endif()
    add_section(TITLE "${names} (in both programs)"
        FACTS
            "Licence: ${licence}"
            "Linked: ${files}"
            "${copyright_fact}"
            "Source: Debian's source package ${source} (apt-get source ${source_spec})"
        TEXTS ${texts})
endforeach()

set(notices "Quibbo Scientific ${VERSION} for Windows: third-party notices
${rule}

quibbo-scientific.exe and quibbo-keys.exe are each one file that needs no DLL
but Windows' own: the libraries below are linked into them. Quibbo Scientific
itself is free software under the GNU General Public License, version 3 or
(at your option) any later version: LICENSE.txt, beside this file.

The program's complete source is offered at ${HOMEPAGE}, a source
archive with each release. It holds the script that builds Qt for Windows as
it is built here (scripts/build-qt-windows.sh) and the changes it makes to
Qt's source, so that the programs can be rebuilt with a changed Qt or a
changed copy of any library below.

Each library is listed with its licence, the licence texts from the source it
was built from, and where that source is to be had.

Contents:
${contents}
${sections}")
string(REGEX REPLACE "\n+$" "\n" notices "${notices}")
# Windows' editors expect CRLF; the byte-order mark tells older Notepads that
# the text is UTF-8.
string(REPLACE "\n" "\r\n" notices "${notices}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE "${OUTPUT}.tmp" "${byte_order_mark}${notices}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
