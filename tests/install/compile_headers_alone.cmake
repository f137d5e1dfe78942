# Compiles each header installed in PREFIX on its own, against the installed
# tree only: each must include what it uses.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

set(include_dir "${PREFIX}/${INCLUDEDIR}/parubo")
file(GLOB_RECURSE headers RELATIVE "${include_dir}" "${include_dir}/*.h")
if(NOT "parubo/parubo.h" IN_LIST headers)
  message(FATAL_ERROR "parubo/parubo.h is not installed in ${include_dir}")
endif()
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(header IN LISTS headers)
  string(MAKE_C_IDENTIFIER "${header}" name)
  file(WRITE "${WORK_DIR}/${name}.cpp" "#include <${header}>\n")
  run_checked("compiling ${header} alone"
    COMMAND "${CXX}" -std=c++20 -Wall -Wextra -Wpedantic -Werror ${flags} -fsyntax-only
            -I "${include_dir}" "${WORK_DIR}/${name}.cpp")
endforeach()
