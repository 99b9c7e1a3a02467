# The man page is written by hand; this keeps it from falling behind the
# program: every option that a --help text of helicoid-cli names must be
# described in the page.
#   CLI   helicoid-cli
#   PAGE  the page's source (groff, in which a hyphen is written \-)
cmake_minimum_required(VERSION 3.25)

file(READ "${PAGE}" page)
set(missing "")
foreach(command "" eval render animate)
  execute_process(COMMAND "${CLI}" ${command} --help OUTPUT_VARIABLE help
    COMMAND_ERROR_IS_FATAL ANY)
  # Brackets would group CMake list items: they become blanks first.
  string(REGEX REPLACE "[][()|/\n]" " " help "${help}")
  string(REGEX MATCHALL " --?[a-z][a-z0-9-]*" options "${help}")
  foreach(option IN LISTS options)
    string(STRIP "${option}" option)
    string(REPLACE "-" "\\\\-" escaped "${option}")
    # The option, not merely the start of a longer one (--r in --r1).
    if(NOT page MATCHES "${escaped}([^a-z0-9]|$)")
      list(APPEND missing "${option}")
    endif()
  endforeach()
endforeach()
if(missing)
  list(REMOVE_DUPLICATES missing)
  message(FATAL_ERROR "options missing from ${PAGE}: ${missing}")
endif()
