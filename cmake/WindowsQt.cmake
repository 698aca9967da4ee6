# Qt for Windows in the cross build: the one scripts/build-qt-windows.sh
# builds into its cache folder. With QUIBBO_BUILD_GUI set to AUTO (the
# windows-cross preset) the desktop program and its widget tests are built
# when that Qt is there, and left out when it is not; QUIBBO_BUILD_GUI is then
# ON or OFF for the rest of the build. The cache folder is asked for on every
# configure, so a Qt built since the last one is taken up.
#
# The Qt is static and cross-built: its tools (moc, rcc, uic) are those of the
# host's Qt of the same version, which QT_HOST_PATH names.
set(QUIBBO_BUILD_GUI OFF)
execute_process(
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows.sh --print-prefix
    OUTPUT_VARIABLE qt_prefix
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE qt_missing)
if(qt_missing)
    message(STATUS "No Qt for Windows in ${qt_prefix}: the desktop program is not built "
                   "(scripts/build-qt-windows.sh builds that Qt)")
    return()
endif()

message(STATUS "Qt for Windows: ${qt_prefix}")
set(QUIBBO_BUILD_GUI ON)
# The source it was built from, whose licence files the Windows packages'
# notices quote (cmake/WindowsPackaging.cmake).
execute_process(
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows.sh --print-source
    OUTPUT_VARIABLE qt_source
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE qt_source_missing)
if(qt_source_missing)
    set(QUIBBO_QT_SOURCE_DIR "")
else()
    set(QUIBBO_QT_SOURCE_DIR ${qt_source})
endif()
# The toolchain searches packages below its root paths only: the Qt prefix
# becomes one, searched from its lib/cmake folder, as Qt's own toolchain file
# does it (a search path equal to a root path would be joined onto it).
list(PREPEND CMAKE_FIND_ROOT_PATH ${qt_prefix})
list(PREPEND CMAKE_PREFIX_PATH ${qt_prefix}/lib/cmake)
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools a cross-built Qt uses")
    file(GLOB host_info_dirs /usr/lib/*/cmake/Qt6HostInfo)
    list(GET host_info_dirs 0 host_info_dir)
    get_filename_component(host_cmake_dir ${host_info_dir} DIRECTORY)
    set(QT_HOST_PATH_CMAKE_DIR ${host_cmake_dir} CACHE PATH "The host's Qt CMake packages")
endif()
