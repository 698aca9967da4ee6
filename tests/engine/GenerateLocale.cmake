# Run by CTest before the tests that need a locale: compiles locales into the
# build tree, for machines that have none installed. A machine without
# localedef or without the locale sources only prints why; the tests then
# skip what needs the locale, or fail under CI (CI=true), where the README's
# install step has brought both.
#   cmake -DLOCALE_DIR=<folder> [-DLOCALES=de_DE,fr_FR] -P GenerateLocale.cmake
# LOCALES defaults to de_DE (decimal comma); each is built as <name>.UTF-8.
if(NOT DEFINED LOCALES)
    set(LOCALES de_DE)
endif()
string(REPLACE "," ";" LOCALES "${LOCALES}")

find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "localedef not found (CI=true: scripts/install-deps.sh installs the locales package)")
    endif()
    message(STATUS "localedef not found: the tests that need ${LOCALES} will skip that part")
    return()
endif()

file(MAKE_DIRECTORY "${LOCALE_DIR}")
# A compiled locale is read by the C library of the localedef that wrote it.
execute_process(COMMAND "${LOCALEDEF}" --version OUTPUT_VARIABLE version ERROR_QUIET)
string(REGEX REPLACE "\n.*" "" version "${version}")
foreach(locale IN LISTS LOCALES)
    # A locale compiled by an earlier run of the same localedef is kept: each
    # takes seconds, the Chinese, Japanese and Korean ones several. It is
    # compiled beside its place and moved there whole, so that a run cut short
    # leaves none half written.
    set(target "${LOCALE_DIR}/${locale}.UTF-8")
    set(stamp "${target}/compiled-by")
    if(EXISTS "${stamp}")
        file(READ "${stamp}" compiled_by)
        if(compiled_by STREQUAL version)
            continue()
        endif()
    endif()
    file(REMOVE_RECURSE "${target}" "${target}.partial")
    execute_process(
        COMMAND "${LOCALEDEF}" -i ${locale} -f UTF-8 "${target}.partial"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    # localedef exits with 1 for mere warnings and still writes the locale, so
    # the tests themselves decide whether the locale loads.
    message(STATUS "localedef -i ${locale} -f UTF-8 ${target}: exit ${result}\n${output}")
    if(IS_DIRECTORY "${target}.partial")
        file(WRITE "${target}.partial/compiled-by" "${version}")
        file(RENAME "${target}.partial" "${target}")
    endif()
endforeach()
