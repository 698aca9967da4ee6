# The languages the desktop program speaks besides English, the language of
# its sources. One entry each, named as the catalogue translations/quibbo_<entry>.ts
# and as Qt's own catalogues are (qtbase_<entry>.qm): the language alone, or
# language and territory where the territory matters (pt_BR, zh_CN). The entry
# drives everything else: the catalogue's build and embedding in the program
# (shell/CMakeLists.txt), the catalogue test (tests/translations), and a run of
# every per-language widget suite in the locale the catalogue names in its
# language attribute (tests/shell/CMakeLists.txt).
set(QUIBBO_LANGUAGES de fr es it pt_BR pl ru ja ko zh_CN)

# Under Wine each suite's start costs seconds: the Windows suites run in one
# language of each script there, at scale 1.
set(QUIBBO_WINDOWS_TEST_LANGUAGES es ru ja)

# quibbo_language_catalogue(<language> <variable>): the .ts file of an entry.
function(quibbo_language_catalogue language variable)
    set(${variable} ${PROJECT_SOURCE_DIR}/translations/quibbo_${language}.ts PARENT_SCOPE)
endfunction()

# quibbo_language_locale(<language> <variable>): the locale the catalogue is
# written for, from its <TS language="..."> (de_DE, pt_BR, ja_JP): the tests
# run their translated suites under it.
function(quibbo_language_locale language variable)
    quibbo_language_catalogue(${language} ts)
    set(${variable} "" PARENT_SCOPE)
    if(NOT EXISTS ${ts})
        return()
    endif()
    file(STRINGS ${ts} header REGEX "<TS [^>]*language=\"[^\"]+\"" LIMIT_COUNT 1)
    if(NOT header MATCHES "language=\"([A-Za-z]+_[A-Za-z]+)\"")
        message(FATAL_ERROR "${ts} names no language and territory in <TS language=\"...\"> (for example de_DE)")
    endif()
    set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

set(QUIBBO_TS_FILES)
foreach(language IN LISTS QUIBBO_LANGUAGES)
    quibbo_language_catalogue(${language} ts)
    list(APPEND QUIBBO_TS_FILES ${ts})
    if(EXISTS ${ts})
        # A changed language attribute changes the tests' locale.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts})
    else()
        # A language just added to the list: lupdate writes its catalogue.
        message(WARNING "${ts} does not exist yet: build the update_translations target to create it, "
                        "check its <TS language=\"...\"> (the locale it is for), and configure again")
    endif()
endforeach()
