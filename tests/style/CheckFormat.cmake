# cmake -DCLANG_FORMAT=<clang-format> -DSOURCE_DIR=<project> -P CheckFormat.cmake
#
# Fails, naming each place, when a C++ file of the project differs from what
# clang-format makes of it. `clang-format -i FILE` fixes a file.

set(folders engine keypad cli shell tests bench fuzz)
set(patterns "")
foreach(folder IN LISTS folders)
    list(APPEND patterns ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${patterns})
list(SORT files)
if(NOT files)
    message(FATAL_ERROR "No C++ files under ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" places "${output}")
    set(files_off "")
    foreach(place IN LISTS places)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${place}")
        list(APPEND files_off ${file})
    endforeach()
    list(REMOVE_DUPLICATES files_off)
    list(LENGTH files_off count)
    list(JOIN files_off "\n  " listing)
    message(FATAL_ERROR "${count} file(s) differ from clang-format (`clang-format -i FILE` fixes one):\n  ${listing}")
endif()
list(LENGTH files count)
message(STATUS "${count} files as clang-format writes them")
