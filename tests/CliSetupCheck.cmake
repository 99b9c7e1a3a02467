# helicoid-cli with setup files, run as a user runs it.
#   CLI       the program
#   OUT       a directory for the files (emptied first)
#   SCENARIO  one of:
#     SaveThenRead      --save-setup writes the options' setup and draws
#                       nothing; --setup of that file draws the same bytes
#                       as the options themselves
#     OverrideEqualsPlain  options after --setup change the file's values and
#                       those before it are replaced: the picture equals the
#                       one of the plain options that mean the same
#     BadFileWritesNothing  a setup file with an error on line 3: exit 2,
#                       the file and line on stderr, no picture, no setup
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

# Runs the program; fails unless it exits with Status. Stderr goes to Err.
function(run status err)
  execute_process(COMMAND "${CLI}" ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE error)
  if(NOT result STREQUAL "${status}")
    message(FATAL_ERROR "helicoid-cli ${ARGN}: exit status ${result}, expected ${status}\n"
                        "stderr: ${error}")
  endif()
  set(${err} "${error}" PARENT_SCOPE)
endfunction()

function(expect_same_bytes a b)
  file(SHA256 "${a}" hash_a)
  file(SHA256 "${b}" hash_b)
  if(NOT hash_a STREQUAL hash_b)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

# Texts that a setup file must keep exactly: a Czech preset name, a decimal
# comma, blanks at the ends of a field.
set(options --preset "cyklická osová" --alpha 40 --s2 "6,28" --y2 "11 ")
set(lesson "${OUT}/lesson.helicoid")

if(SCENARIO STREQUAL "SaveThenRead")
  run(0 err render ${options} --save-setup "${lesson}")
  if(NOT err MATCHES "setup written to '.*lesson.helicoid'")
    message(FATAL_ERROR "no report of the setup written:\n${err}")
  endif()
  file(STRINGS "${lesson}" lines ENCODING UTF-8)
  list(GET lines 0 first)
  if(NOT first STREQUAL "helicoid-setup 1.0" OR NOT "preset = cyclic-axial" IN_LIST lines
     OR NOT "s2 = 6,28" IN_LIST lines OR NOT "y2 = \"11 \"" IN_LIST lines)
    message(FATAL_ERROR "the setup written is not the options':\n${lines}")
  endif()
  file(GLOB pictures "${OUT}/*.png")
  if(pictures)
    message(FATAL_ERROR "--save-setup alone drew ${pictures}")
  endif()
  run(0 err render ${options} -o "${OUT}/plain.png")
  run(0 err render --setup "${lesson}" -o "${OUT}/from-setup.png")
  expect_same_bytes("${OUT}/plain.png" "${OUT}/from-setup.png")
  # Saving and drawing at once, for the animation too.
  run(0 err animate --setup "${lesson}" --save-setup "${OUT}/again.helicoid"
      -o "${OUT}/last-frame.bmp")
  expect_same_bytes("${lesson}" "${OUT}/again.helicoid")
  if(NOT EXISTS "${OUT}/last-frame.bmp")
    message(FATAL_ERROR "animate --save-setup -o wrote no picture")
  endif()
elseif(SCENARIO STREQUAL "OverrideEqualsPlain")
  run(0 err render ${options} --save-setup "${lesson}")
  run(0 err render --beta 50 --alpha 70 --setup "${lesson}" --preset válcová --x "2*sin(r)"
      --beta 10 -o "${OUT}/override.png")
  run(0 err render --preset válcová --alpha 40 --s2 "6,28" --y2 "11 " --x "2*sin(r)"
      --beta 10 -o "${OUT}/plain.png")
  expect_same_bytes("${OUT}/plain.png" "${OUT}/override.png")
  # The overrides showed in the picture: the file alone draws another one.
  run(0 err render --setup "${lesson}" -o "${OUT}/file-alone.png")
  file(SHA256 "${OUT}/file-alone.png" alone)
  file(SHA256 "${OUT}/override.png" override)
  if(alone STREQUAL override)
    message(FATAL_ERROR "the options after --setup changed nothing in the picture")
  endif()
elseif(SCENARIO STREQUAL "BadFileWritesNothing")
  file(WRITE "${OUT}/bad.helicoid" "helicoid-setup 1.0\n# a lesson\nprojection = perspective\n")
  run(2 err render --setup "${OUT}/bad.helicoid" --save-setup "${OUT}/saved.helicoid"
      -o "${OUT}/bad.png")
  if(NOT err MATCHES "^helicoid-cli render: [^\n]*bad.helicoid:3: projection must be central, parallel or monge, not 'perspective'\n$")
    message(FATAL_ERROR "stderr does not name the file and line:\n${err}")
  endif()
  file(GLOB written "${OUT}/*.png" "${OUT}/*.tmp" "${OUT}/saved.helicoid")
  if(written)
    message(FATAL_ERROR "a bad setup file still wrote ${written}")
  endif()
  run(2 err animate --setup "${OUT}/missing.helicoid" --frames "${OUT}")
  if(NOT err MATCHES "missing.helicoid: cannot open the file")
    message(FATAL_ERROR "stderr does not name the missing file:\n${err}")
  endif()
  file(GLOB frames "${OUT}/frame-*")
  if(frames)
    message(FATAL_ERROR "a missing setup file still wrote frames")
  endif()
else()
  message(FATAL_ERROR "unknown SCENARIO '${SCENARIO}'")
endif()
