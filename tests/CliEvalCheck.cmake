# Runs helicoid-cli with ARGS (a list) and checks its exit status against
# STATUS and its standard output and error against the regular expressions
# STDOUT and STDERR, in which the two characters \n stand for a line end.
# With STDOUT_FILE, standard output goes to that file (/dev/full, say) and
# STDOUT is not checked. LOCALE, when given, is the run's LC_ALL.
cmake_minimum_required(VERSION 3.25)

# The messages' language follows the locale unless --lang is given: a run
# is English unless it asks otherwise (LOCALE, --lang).
if(LOCALE)
  set(ENV{LC_ALL} "${LOCALE}")
else()
  set(ENV{LC_ALL} C)
endif()

if(STDOUT_FILE)
  execute_process(COMMAND ${CLI} ${ARGS}
    RESULT_VARIABLE actual_status
    OUTPUT_FILE "${STDOUT_FILE}"
    ERROR_VARIABLE actual_stderr)
  set(actual_stdout "")
  set(STDOUT "")
else()
  execute_process(COMMAND ${CLI} ${ARGS}
    RESULT_VARIABLE actual_status
    OUTPUT_VARIABLE actual_stdout
    ERROR_VARIABLE actual_stderr)
endif()

set(problems "")
if(NOT actual_status STREQUAL STATUS)
  string(APPEND problems "exit status ${actual_status}, expected ${STATUS}\n")
endif()
foreach(stream STDOUT STDERR)
  string(TOLOWER "${stream}" name)
  string(REPLACE "\\n" "\n" pattern "${${stream}}")
  if(NOT "${actual_${name}}" MATCHES "${pattern}")
    string(APPEND problems "${name} [${actual_${name}}] does not match [${pattern}]\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "helicoid-cli ${ARGS}:\n${problems}")
endif()
