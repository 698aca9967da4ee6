# cmake -DBUILD_DIR=... -DPREFIX=... -P InstallIntoPrefix.cmake
# Installs the build into PREFIX afresh, so that nothing of an earlier run
# stands in for a file the install rules no longer put there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install ${BUILD_DIR} --prefix ${PREFIX} failed: ${result}")
endif()
