# quibbo_separate_debug_info(target): with QUIBBO_SEPARATE_DEBUG_INFO on
# (the windows-release preset), each link of the program is followed by
# moving its debug information out into <program>.debug beside it; the
# program keeps only what runs, and names that file (a GNU debug link, with
# the file's checksum) so that a debugger finds the symbols there.
function(quibbo_separate_debug_info target)
    if(NOT QUIBBO_SEPARATE_DEBUG_INFO)
        return()
    endif()
    if(NOT CMAKE_OBJCOPY)
        message(FATAL_ERROR "QUIBBO_SEPARATE_DEBUG_INFO needs objcopy (binutils), which CMake did not find")
    endif()
    # objcopy writes the time into a Windows program's header; 0, as the
    # linker does (--no-insert-timestamp), keeps the program the same from
    # the same sources.
    set(objcopy ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_OBJCOPY})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${objcopy} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
        COMMAND ${objcopy} --strip-all --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug $<TARGET_FILE:${target}>
        COMMENT "Moving the debug information of ${target} into $<TARGET_FILE_NAME:${target}>.debug"
        VERBATIM)
endfunction()
