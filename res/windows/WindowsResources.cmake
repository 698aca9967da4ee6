# The Windows resources: the application icon, drawn from the scalable one at
# the sizes Windows asks for, and the version information. Every program that
# links the desktop program's library carries them, since the window icon and
# the About box's icon are read from the running program's own resources.
enable_language(RC)

find_program(QUIBBO_IMAGEMAGICK_CONVERT convert)
if(NOT QUIBBO_IMAGEMAGICK_CONVERT)
    message(FATAL_ERROR "ImageMagick's convert is needed to make the Windows icon (Debian: imagemagick; scripts/install-deps.sh installs it)")
endif()

set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(QUIBBO_ICO ${icon_dir}/quibbo-scientific.ico)
set(icon_pngs)
set(icon_commands)
foreach(size 16 24 32 48 256)
    set(png ${icon_dir}/icon-${size}.png)
    list(APPEND icon_pngs ${png})
    list(APPEND icon_commands
        COMMAND ${QUIBBO_RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio --format=png --output=${png} ${icon_svg})
endforeach()
add_custom_command(OUTPUT ${QUIBBO_ICO}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    ${icon_commands}
    COMMAND ${QUIBBO_IMAGEMAGICK_CONVERT} ${icon_pngs} ${QUIBBO_ICO}
    DEPENDS ${icon_svg}
    COMMENT "Making the Windows application icon"
    VERBATIM)

configure_file(windows/quibbo-scientific.rc.in ${icon_dir}/quibbo-scientific.rc @ONLY)
add_library(quibbo_windows_resources OBJECT ${icon_dir}/quibbo-scientific.rc)
set_source_files_properties(${icon_dir}/quibbo-scientific.rc PROPERTIES OBJECT_DEPENDS ${QUIBBO_ICO})
# The objects go into every program that links the library, not the library
# itself, where the linker would leave them out.
target_link_libraries(quibbo_shell INTERFACE $<TARGET_OBJECTS:quibbo_windows_resources>)
