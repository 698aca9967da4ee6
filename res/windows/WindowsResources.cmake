# The Windows resources: the application icon (quibbo-scientific.ico, made
# from the scalable one by scripts/make-windows-icon.sh and kept in the tree,
# so that a build on Windows needs no SVG tools), the application manifest
# (quibbo.manifest, which quibbo-keys carries too) and the version
# information.
# Every program that links the desktop program's library carries them, since
# the window icon and the About box's icon are read from the running
# program's own resources.
enable_language(RC)

set(QUIBBO_ICO ${CMAKE_CURRENT_SOURCE_DIR}/windows/quibbo-scientific.ico)
set(QUIBBO_MANIFEST ${CMAKE_CURRENT_SOURCE_DIR}/windows/quibbo.manifest)
set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/windows/quibbo-scientific.rc)
configure_file(windows/quibbo-scientific.rc.in ${rc_file} @ONLY)
add_library(quibbo_windows_resources OBJECT ${rc_file})
set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS "${QUIBBO_ICO};${QUIBBO_MANIFEST}")
# The objects go into every program that links the library, not into the
# library itself, where the linker would leave them out.
target_link_libraries(quibbo_shell INTERFACE $<TARGET_OBJECTS:quibbo_windows_resources>)
