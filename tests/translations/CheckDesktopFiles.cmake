# The desktop entry and the AppStream metainfo speak every language the
# program does: each translated field of the English entry has its line for
# each language (Name[xx], GenericName[xx], Comment[xx], Keywords[xx]), and
# each translatable element of the metainfo its xml:lang="xx" sibling, as
# many as the English ones (the release notes excepted).
#   cmake -DLANGUAGES=<de,fr,...> -DDESKTOP=<.desktop> -DMETAINFO=<.metainfo.xml> -P CheckDesktopFiles.cmake
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
file(STRINGS "${DESKTOP}" desktop ENCODING UTF-8)
file(READ "${METAINFO}" metainfo)
# The release notes stay English.
string(REGEX REPLACE "<releases>.*</releases>" "" metainfo "${metainfo}")

set(faults)
foreach(language IN LISTS LANGUAGES)
    foreach(key Name GenericName Comment Keywords)
        if(NOT desktop MATCHES "(^|;)${key}\\[${language}\\]=[^;]")
            list(APPEND faults "${DESKTOP}: no ${key}[${language}]")
        endif()
    endforeach()
    foreach(element name summary p li caption)
        string(REGEX MATCHALL "<${element}>" english "${metainfo}")
        string(REGEX MATCHALL "<${element} xml:lang=\"${language}\">" translated "${metainfo}")
        list(LENGTH english english_count)
        list(LENGTH translated translated_count)
        if(NOT translated_count EQUAL english_count)
            list(APPEND faults "${METAINFO}: ${translated_count} <${element} xml:lang=\"${language}\">, for ${english_count} in English")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "${report}")
endif()
list(LENGTH LANGUAGES count)
message(STATUS "the desktop entry and the metainfo in ${count} languages besides English")
