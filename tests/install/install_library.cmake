# Installs the library component of BUILD_DIR into a fresh PREFIX, and checks
# that no installed text file points back into the sources or the build.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component dev
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false "${PREFIX}/*.h" "${PREFIX}/*.cmake" "${PREFIX}/*.pc")
if(NOT installed)
  message(FATAL_ERROR "nothing installed in ${PREFIX}")
endif()
foreach(file IN LISTS installed)
  file(READ "${file}" text)
  foreach(tree IN ITEMS "${SOURCE_DIR}" "${BUILD_DIR}")
    string(FIND "${text}" "${tree}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file} names ${tree}")
    endif()
  endforeach()
endforeach()
