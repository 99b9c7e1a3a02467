# helicoid-cli without its export modules beside it, or with files there
# that are none: every picture that needs a module is refused with the
# reason and writes nothing, before any drawing; a PNG is drawn as always.
#   CLI  the program
#   DIR  a directory for a copy of the program (emptied first)
#   GIF_MODULE  the GIF module built
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DIR}")
file(COPY "${CLI}" DESTINATION "${DIR}/bin")
get_filename_component(name "${CLI}" NAME)
set(lone "${DIR}/bin/${name}")

# The outputs of each module, what cairo draws and the GIF: their
# arguments, | between them.
set(cairo_cases "render|-o|${DIR}/x.svg" "render|--preset|válcová|-o|${DIR}/x.pdf"
                "render|--page|a4|-o|${DIR}/x.pdf" "render|--scale|2|-o|${DIR}/x.png")
set(gif_cases "animate|-o|${DIR}/x.gif")

function(expect_refused module reason)
  foreach(case IN LISTS ${module}_cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case -1 out)
    file(REMOVE "${out}")
    execute_process(COMMAND "${lone}" ${case} RESULT_VARIABLE status ERROR_VARIABLE err)
    # Refused before the pass: no frame count, no QuadCount.
    if(NOT status EQUAL 1 OR
       NOT err MATCHES "^helicoid-cli [a-z]+: cannot write '[^']*': cannot load the export module [^\n]*${reason}[^\n]*\n$")
      message(FATAL_ERROR "'${case}' gave status ${status}, expected 1 and the reason '${reason}':\n${err}")
    endif()
    if(EXISTS "${out}")
      message(FATAL_ERROR "'${case}' wrote ${out}")
    endif()
  endforeach()
endfunction()

foreach(module cairo gif)
  expect_refused(${module} "lib/helicoid/export-${module}\\.so: cannot open shared object file")
  file(WRITE "${DIR}/lib/helicoid/export-${module}.so" "not a module")
  expect_refused(${module} "export-${module}\\.so: [^\n]*(invalid ELF header|file too short)")
endforeach()

# The GIF module alone makes a GIF: the animation never loads cairo's.
file(COPY_FILE "${GIF_MODULE}" "${DIR}/lib/helicoid/export-gif.so")
execute_process(COMMAND "${lone}" animate -o "${DIR}/x.gif" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${DIR}/x.gif")
  message(FATAL_ERROR "a GIF beside a broken cairo module failed (${status}):\n${err}")
endif()

execute_process(COMMAND "${lone}" render -o "${DIR}/x.png" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${DIR}/x.png")
  message(FATAL_ERROR "a PNG without the module failed (${status}):\n${err}")
endif()
