# cmake -DLAYER=<engine|keypad|cli|shell> -DSOURCE_DIR=<project> \
#       -DCOMPILE_COMMANDS=<build>/compile_commands.json -DPROBE_DIR=<scratch> \
#       -P CheckLayerIncludes.cmake
#
# Compiles one-line probes with the command that builds a source of LAYER and
# fails unless every include the layer may use compiles and every include
# across the rule stops the compiler for want of that very header.

# layer | header | whether the layer may include it
set(cases
    "engine|string|yes"
    "engine|engine/CalculatorEngine.h|yes"
    "engine|keypad/KeyTable.h|no"
    "engine|keypad/WindowSystem.h|no"
    "engine|cli/KeyRunner.h|no"
    "engine|shell/frame/MainFrame.h|no"
    "engine|QString|no"
    "keypad|engine/CalculatorEngine.h|yes"
    "keypad|keypad/KeyTable.h|yes"
    "keypad|cli/KeyRunner.h|no"
    "keypad|shell/form/CalculatorForm.h|no"
    "keypad|QString|no"
    "cli|engine/Operations.h|yes"
    "cli|keypad/CalculatorView.h|yes"
    "cli|cli/KeyRunner.h|yes"
    "cli|shell/frame/MainFrame.h|no"
    "cli|QString|no"
    "shell|engine/CalculatorEngine.h|yes"
    "shell|keypad/HeadlessWindow.h|yes"
    "shell|shell/frame/MainFrame.h|yes"
    "shell|QString|yes"
    "shell|cli/KeyRunner.h|no"
)

foreach(variable LAYER SOURCE_DIR COMPILE_COMMANDS PROBE_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

# The compile command of the layer's first own source (not a generated one).
file(READ ${COMPILE_COMMANDS} database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(command "")
foreach(index RANGE ${last})
    string(JSON file GET "${database}" ${index} file)
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(GET folder FILENAME folder_name)
    cmake_path(GET folder PARENT_PATH folder_parent)
    if(folder_name STREQUAL LAYER AND folder_parent STREQUAL SOURCE_DIR)
        string(JSON command GET "${database}" ${index} command)
        string(JSON directory GET "${database}" ${index} directory)
        set(borrowed ${file})
        break()
    endif()
endforeach()
if(command STREQUAL "")
    message(FATAL_ERROR "No source of ${LAYER}/ in ${COMPILE_COMMANDS}")
endif()

# The same command without its output and dependency files, checking syntax
# only, on the probe instead of the source.
separate_arguments(arguments UNIX_COMMAND "${command}")
set(probe_arguments "")
set(skip_next FALSE)
foreach(argument IN LISTS arguments)
    if(skip_next)
        set(skip_next FALSE)
    elseif(argument MATCHES "^-(o|c|MF|MT|MQ)$")
        set(skip_next TRUE)
    elseif(argument MATCHES "^-(MD|MMD)$" OR argument STREQUAL borrowed)
    else()
        list(APPEND probe_arguments "${argument}")
    endif()
endforeach()
list(APPEND probe_arguments -fsyntax-only)
message(STATUS "${LAYER}/ compiles as ${borrowed} does")

file(MAKE_DIRECTORY ${PROBE_DIR})
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 layer)
    list(GET fields 1 header)
    list(GET fields 2 allowed)
    if(NOT layer STREQUAL LAYER)
        continue()
    endif()

    string(MAKE_C_IDENTIFIER "${layer}_${header}" probe_name)
    set(probe ${PROBE_DIR}/${probe_name}.cpp)
    if(header MATCHES "/")
        file(WRITE ${probe} "#include \"${header}\"\n")
    else()
        file(WRITE ${probe} "#include <${header}>\n")
    endif()
    execute_process(COMMAND ${probe_arguments} ${probe}
        WORKING_DIRECTORY ${directory}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)

    # Refused means the compiler stopped at this header for want of it
    # (GCC: "X: No such file or directory", clang: "'X' file not found"),
    # not that something else went wrong.
    string(REGEX REPLACE "([][.+*?^$()|\\\\])" "\\\\\\1" header_pattern "${header}")
    set(missing_pattern "${header_pattern}'?:? (No such file or directory|file not found)")
    if(allowed STREQUAL "yes")
        if(result EQUAL 0)
            message(STATUS "ok: ${layer}/ may include ${header}, and it compiles")
        else()
            message(SEND_ERROR "${layer}/ may include ${header}, but the probe does not compile:\n${output}")
            math(EXPR failures "${failures} + 1")
        endif()
    elseif(NOT result EQUAL 0 AND output MATCHES "${missing_pattern}")
        message(STATUS "ok: ${layer}/ cannot include ${header}")
    else()
        message(SEND_ERROR "${layer}/ must not see ${header}, but the probe found it (status ${result}):\n${output}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) broke the layer rule")
endif()
