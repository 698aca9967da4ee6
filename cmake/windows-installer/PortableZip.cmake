# cmake -DOUTPUT=<zip> -DFOLDER=<folder name> -DBUILD_DIR=<build> [-DSTRIP=ON] -P PortableZip.cmake
# cmake -DOUTPUT=<zip> -DFOLDER=<folder name> -DFILES=<file;file...> -P PortableZip.cmake
#
# A zip whose contents unpack into one folder, FOLDER: what the install rules
# of BUILD_DIR put into the program's folder (stripped with STRIP), or the
# FILES named. The same files give the same zip, byte for byte: every entry
# has SOURCE_DATE_EPOCH's time (else the last commit's), the entries are in
# sorted order, and no entry carries extra fields (no Unix times, owners or
# groups); the files' modes are those the install rules set.
cmake_minimum_required(VERSION 3.25)

find_program(ZIP zip)
find_program(TOUCH touch)
if(NOT ZIP OR NOT TOUCH)
    message(FATAL_ERROR "PortableZip.cmake needs zip (Debian package zip; scripts/install-deps.sh installs it) and touch")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C "${CMAKE_CURRENT_LIST_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_git)
    if(no_git OR NOT epoch)
        string(TIMESTAMP epoch "%s" UTC)
    endif()
endif()
# A zip entry's time is a DOS time: nothing before 1980 is written as such.
if(epoch LESS 315532800)
    set(epoch 315532800)
endif()

get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)
set(stage "${OUTPUT}.stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}/${FOLDER}")
if(BUILD_DIR)
    set(strip)
    if(STRIP)
        set(strip --strip)
    endif()
    # strip writes the time into a Windows program's header: the epoch's.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=${epoch}
            "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${stage}/${FOLDER}" ${strip}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
else()
    file(COPY ${FILES} DESTINATION "${stage}/${FOLDER}")
endif()

file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(SORT entries)
list(JOIN entries "\n" entry_list)
file(WRITE "${stage}.list" "${entry_list}\n")
foreach(entry IN LISTS entries)
    execute_process(COMMAND "${TOUCH}" -h -d "@${epoch}" "${stage}/${entry}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(REMOVE "${OUTPUT}")
# -X: no extra fields; -D: no entries for folders; -@: the names, in order,
# from the list. The times are written as UTC.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${ZIP}" -X -D -9 -q -@ "${OUTPUT}"
    WORKING_DIRECTORY "${stage}"
    INPUT_FILE "${stage}.list"
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}" "${stage}.list")
