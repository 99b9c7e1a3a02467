# helicoid-cli without its export module beside it, or with a file there
# that is none: every picture that needs the module is refused with the
# reason and writes nothing, before any drawing; a PNG is drawn as always.
#   CLI  the program
#   DIR  a directory for a copy of the program (emptied first)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DIR}")
file(COPY "${CLI}" DESTINATION "${DIR}/bin")
get_filename_component(name "${CLI}" NAME)
set(lone "${DIR}/bin/${name}")

function(expect_refused reason)
  foreach(case "render;-o;${DIR}/x.svg" "render;--preset;válcová;-o;${DIR}/x.pdf"
               "render;--page;a4;-o;${DIR}/x.pdf" "render;--scale;2;-o;${DIR}/x.png"
               "animate;-o;${DIR}/x.gif")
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

expect_refused("lib/helicoid/export-media\\.so: cannot open shared object file")
file(WRITE "${DIR}/lib/helicoid/export-media.so" "not a module")
expect_refused("export-media\\.so: [^\n]*(invalid ELF header|file too short)")

execute_process(COMMAND "${lone}" render -o "${DIR}/x.png" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${DIR}/x.png")
  message(FATAL_ERROR "a PNG without the module failed (${status}):\n${err}")
endif()
