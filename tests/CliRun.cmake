# Runs helicoid-cli once as a user would and checks what it left behind.
#   CLI            the program
#   ARGS           its arguments (a list)
#   EXIT           the exit status expected
#   MAKE_DIR       a directory to create (empty) before the run; the run must
#                  leave no temporary file (.helicoid-*) in it
#   TOUCH          files to create (empty) before the run, a list
#   LOOP_LINK      a symbolic link to create before the run, pointing to itself
#   KEEPS          files that must still exist after the run, a list
#   WRITES         a file that must exist after the run (removed before it)
#   WRITES_NOTHING a file that must not exist after the run (removed before it)
#   STDERR         a regular expression the error output must match
#   HEADER         the first bytes WRITES must begin with, as text
#   PNG_SIZE       the size of the PNG WRITES, as WIDTHxHEIGHT
# The writer writes a hidden .helicoid-XXXXXX file beside the target and
# renames it; a failed run must leave none.
function(temp_files_beside path result)
  get_filename_component(parent "${path}" DIRECTORY)
  file(GLOB found LIST_DIRECTORIES false "${parent}/.helicoid-*")
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

foreach(path IN ITEMS "${WRITES}" "${WRITES_NOTHING}")
  if(path)
    temp_files_beside("${path}" stale)
    file(REMOVE "${path}" ${stale})
  endif()
endforeach()
if(MAKE_DIR)
  file(REMOVE_RECURSE "${MAKE_DIR}")
  file(MAKE_DIRECTORY "${MAKE_DIR}")
endif()
if(WRITES)
  get_filename_component(parent "${WRITES}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
endif()
foreach(path IN LISTS TOUCH)
  file(TOUCH "${path}")
endforeach()
if(LOOP_LINK)
  get_filename_component(name "${LOOP_LINK}" NAME)
  file(REMOVE "${LOOP_LINK}")
  file(CREATE_LINK "${name}" "${LOOP_LINK}" SYMBOLIC)
endif()

# The messages' language follows the locale: a run is English unless it
# asks for Czech with --lang.
set(ENV{LC_ALL} C)
execute_process(COMMAND "${CLI}" ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

if(NOT status STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}\nstderr: ${err}")
endif()
if(WRITES AND NOT EXISTS "${WRITES}")
  message(FATAL_ERROR "${WRITES} was not written\nstderr: ${err}")
endif()
if(WRITES_NOTHING)
  temp_files_beside("${WRITES_NOTHING}" left)
  if(EXISTS "${WRITES_NOTHING}" OR left)
    message(FATAL_ERROR "${WRITES_NOTHING} was written although the run failed: ${left}")
  endif()
endif()
foreach(path IN LISTS KEEPS)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is gone after the run")
  endif()
endforeach()
if(MAKE_DIR)
  file(GLOB left LIST_DIRECTORIES true "${MAKE_DIR}/.helicoid-*")
  if(left)
    message(FATAL_ERROR "temporary files were left: ${left}")
  endif()
endif()
if(STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "stderr does not match '${STDERR}':\n${err}")
endif()
if(HEADER)
  # Compared as hexadecimal: the bytes after a text header need not be text.
  string(LENGTH "${HEADER}" length)
  string(HEX "${HEADER}" expected)
  file(READ "${WRITES}" head LIMIT ${length} HEX)
  if(NOT head STREQUAL expected)
    message(FATAL_ERROR "${WRITES} begins with the bytes ${head}, not '${HEADER}'")
  endif()
endif()
if(PNG_SIZE)
  # The IHDR chunk: width and height, big-endian, from byte 16 on.
  file(READ "${WRITES}" size OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${size}" 0 8 w)
  string(SUBSTRING "${size}" 8 8 h)
  math(EXPR width "0x${w}")
  math(EXPR height "0x${h}")
  if(NOT "${width}x${height}" STREQUAL "${PNG_SIZE}")
    message(FATAL_ERROR "${WRITES} is ${width}x${height}, not ${PNG_SIZE}")
  endif()
endif()
