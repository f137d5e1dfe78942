# Builds examples/ against the library installed in PREFIX, the WAY a program
# outside the project would (find_package or pkg-config), from a copy of its
# source in WORK_DIR, so that nothing reaches into the project's own files;
# then runs it on a due date and compares what it prints.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${EXAMPLE_DIR}/" DESTINATION "${WORK_DIR}/source")
set(program "${WORK_DIR}/build/payday")

if(WAY STREQUAL "find_package")
  run_checked("configuring the example"
    COMMAND "${CMAKE_COMMAND}" -S "${WORK_DIR}/source" -B "${WORK_DIR}/build"
            "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${FLAGS}"
            "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
            -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
  # The package found must be the one just installed, not one elsewhere.
  file(STRINGS "${WORK_DIR}/build/CMakeCache.txt" found REGEX "^parubo_DIR:")
  if(NOT found STREQUAL "parubo_DIR:PATH=${PREFIX}/${LIBDIR}/cmake/parubo")
    message(FATAL_ERROR "find_package found another parubo: ${found}")
  endif()
  run_checked("building the example" COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
elseif(WAY STREQUAL "pkg-config")
  if(NOT PKG_CONFIG)
    message(FATAL_ERROR "pkg-config is not installed")
  endif()
  set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
  set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/${LIBDIR}/pkgconfig")
  foreach(part cflags libs)
    run_checked("pkg-config --${part}" COMMAND "${PKG_CONFIG}" --${part} parubo)
    separate_arguments(${part} UNIX_COMMAND "${run_output}")
  endforeach()
  separate_arguments(flags UNIX_COMMAND "${FLAGS} ${LINK_FLAGS}")
  file(MAKE_DIRECTORY "${WORK_DIR}/build")
  run_checked("compiling the example"
    COMMAND "${CXX}" -std=c++20 ${flags} ${cflags} "${WORK_DIR}/source/payday.cpp" ${libs} -o "${program}")
else()
  message(FATAL_ERROR "WAY must be find_package or pkg-config")
endif()

# 2026-09-19 is a Saturday, the 21st Respect for the Aged Day (third Monday
# of September), the 23rd the autumnal equinox, and the 22nd, between two
# holidays, a citizens' holiday: the bank takes the payment on Thursday 24th.
run_checked("running the example" COMMAND "${program}" 20260919)
set(expected [[
2026/09/24
2026/09/19は 土曜日
2026/09/20は 日曜日
2026/09/21は 敬老の日
2026/09/22は 国民の休日
2026/09/23は 秋分の日
]])
if(NOT run_output STREQUAL expected)
  message(FATAL_ERROR "the example printed\n${run_output}\ninstead of\n${expected}")
endif()
