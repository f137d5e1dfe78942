# run_checked(<what> COMMAND ...): runs a command and fails the test, with
# the command's output, when it fails; what it printed is left in
# run_output.
macro(run_checked what)
  execute_process(${ARGN} RESULT_VARIABLE run_status OUTPUT_VARIABLE run_output ERROR_VARIABLE run_error)
  if(NOT run_status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${run_status}):\n${run_output}\n${run_error}")
  endif()
endmacro()
