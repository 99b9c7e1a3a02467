# Fails when a .ts file of the interface is not complete: lupdate is run on
# the sources into a copy of it, with the options of the update_translations
# target, and the copy must come out unchanged (no text of the sources is
# missing, none is left over) with every message translated.
#   LUPDATE   the lupdate program
#   TS        the .ts file
#   SOURCES   the sources lupdate reads (a list)
#   OPTIONS   lupdate's options (a list)
#   WORK      a folder for the copy
cmake_minimum_required(VERSION 3.25)

get_filename_component(name "${TS}" NAME)
file(MAKE_DIRECTORY "${WORK}")
set(copy "${WORK}/${name}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -silent ${OPTIONS} ${SOURCES} -ts "${copy}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()

file(READ "${copy}" updated)
set(problems "")
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"(unfinished|vanished|obsolete)\"" open_entries "${updated}")
foreach(entry IN LISTS open_entries)
  string(APPEND problems "  not translated or no longer in the sources: ${entry}\n")
endforeach()
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation></translation>" empty_entries "${updated}")
foreach(entry IN LISTS empty_entries)
  string(APPEND problems "  empty translation: ${entry}\n")
endforeach()
file(READ "${TS}" original)
if(problems STREQUAL "" AND NOT original STREQUAL updated)
  set(problems "  lupdate changes the file; run the update_translations target\n")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${TS} is not complete:\n${problems}"
    "Run 'cmake --build build --target update_translations' and translate the "
    "entries marked unfinished.")
endif()
