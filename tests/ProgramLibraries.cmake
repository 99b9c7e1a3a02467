# The libraries a program loads at start, as ldd lists them (those they
# load in turn included): none of FORBIDDEN, a regular expression. cairo
# and giflib belong to the export modules, loaded only when a picture needs
# them, so that a PNG and every start stay free of them.
#   PROGRAMS   the programs, a list
#   FORBIDDEN  what no library's name may match
cmake_minimum_required(VERSION 3.25)

foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ldd "${program}"
    RESULT_VARIABLE status OUTPUT_VARIABLE libraries ERROR_VARIABLE err)
  if(status)
    message(FATAL_ERROR "ldd ${program} failed (${status}): ${err}")
  endif()
  if(NOT libraries MATCHES "libc\\.so")
    message(FATAL_ERROR "ldd ${program} lists no C library:\n${libraries}")
  endif()
  string(REGEX MATCHALL "[^\n]*(${FORBIDDEN})[^\n]*" found "${libraries}")
  if(found)
    message(FATAL_ERROR "${program} loads at start: ${found}")
  endif()
endforeach()
