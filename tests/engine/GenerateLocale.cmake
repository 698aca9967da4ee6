# Run by CTest before the locale test: compiles the German locale (decimal
# comma) into the build tree, for machines that have none installed. A machine
# without localedef or without the locale sources only prints why; the test
# then skips itself, or fails under CI (CI=true), where the README's install
# step has brought both.
#   cmake -DLOCALE_DIR=<folder> -P GenerateLocale.cmake
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "localedef not found (CI=true: scripts/install-deps.sh installs the locales package)")
    endif()
    message(STATUS "localedef not found: the decimal-comma locale test will be skipped")
    return()
endif()

file(MAKE_DIRECTORY "${LOCALE_DIR}")
execute_process(
    COMMAND "${LOCALEDEF}" -i de_DE -f UTF-8 "${LOCALE_DIR}/de_DE.UTF-8"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# localedef exits with 1 for mere warnings and still writes the locale, so the
# test itself decides whether the locale loads.
message(STATUS "localedef -i de_DE -f UTF-8 ${LOCALE_DIR}/de_DE.UTF-8: exit ${result}\n${output}")
