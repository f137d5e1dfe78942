# Compiles each header installed in PREFIX on its own, against the installed
# tree only, as a program includes it: <parubo/...> with the include folder
# of the prefix on the path. Each must include what it uses, and find the
# headers it includes from its own place. The include folder holds parubo/
# and nothing else, so no folder of the engine's (calendar/, dates/) comes
# onto a program's include path.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

set(include_dir "${PREFIX}/${INCLUDEDIR}")
file(GLOB top_level RELATIVE "${include_dir}" "${include_dir}/*")
if(NOT top_level STREQUAL "parubo")
  message(FATAL_ERROR "${include_dir} holds ${top_level}, not parubo alone")
endif()
file(GLOB_RECURSE headers RELATIVE "${include_dir}" "${include_dir}/parubo/*.h")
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
