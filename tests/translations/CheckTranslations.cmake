# The shipped translations are complete and up to date: lupdate, run over the
# sources into scratch copies of the .ts files with the build's own options,
# must change nothing (every marked text has its entry, none is left over),
# and no entry may be unfinished, obsolete or vanished.
#   cmake -DLUPDATE=<lupdate> -DSCRATCH_DIR=<folder> -DTS_FILES=<a.ts,b.ts>
#         -DSOURCES_FILE=<file listing the sources> -DOPTIONS=<opt,opt> -P CheckTranslations.cmake
string(REPLACE "," ";" TS_FILES "${TS_FILES}")
string(REPLACE "," ";" OPTIONS "${OPTIONS}")
file(STRINGS "${SOURCES_FILE}" sources)

file(REMOVE_RECURSE "${SCRATCH_DIR}")
file(MAKE_DIRECTORY "${SCRATCH_DIR}")
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${SCRATCH_DIR}/${name}")
    list(APPEND copies "${SCRATCH_DIR}/${name}")
endforeach()

execute_process(
    COMMAND "${LUPDATE}" ${OPTIONS} ${sources} -ts ${copies}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()

set(faults)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(READ "${ts}" shipped)
    file(READ "${SCRATCH_DIR}/${name}" updated)
    if(NOT shipped STREQUAL updated)
        list(APPEND faults "${name} is not up to date with the sources (diff ${ts} ${SCRATCH_DIR}/${name}; "
            "cmake --build <build> --target update_translations, then translate)")
    endif()
    foreach(type unfinished obsolete vanished)
        string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"${type}\"" entries "${shipped}")
        foreach(entry IN LISTS entries)
            string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
            list(APPEND faults "${name}: ${type}: ${source}")
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "${report}\n\nlupdate said:\n${output}")
endif()
list(LENGTH TS_FILES count)
message(STATUS "${count} translations complete and up to date\n${output}")
