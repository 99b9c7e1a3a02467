# Stops "helicoid-cli animate --frames" while it runs and checks that it ended
# in order: the exit status, the reason on stderr, the frames written before
# the stop kept, the rest of the animation and any temporary file not there.
#   CLI   the program
#   DIR   the frames directory (made anew)
#   STOP  INT or TERM: that signal, sent once the second frame is written;
#         TIMEOUT: --timeout 1
#   EXIT  the exit status expected
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
set(pid_file "${DIR}.pid")
file(REMOVE "${pid_file}")

# Formulas that take long to evaluate (each added term is multiplied by 0,
# so the picture is the default one): the whole animation takes seconds, and
# the stop comes long before its end. They are too long for command-line
# arguments, so a setup file carries them.
string(REPEAT "+0*sin(r+s)" 20000 slow)
file(WRITE "${DIR}.helicoid"
  "helicoid-setup 1.0\nx = s*sin(r)${slow}\ny = s*cos(r)${slow}\nz = r${slow}\n")
set(animate "${CLI}" animate --frames "${DIR}" --setup "${DIR}.helicoid")

if(STOP STREQUAL "TIMEOUT")
  execute_process(COMMAND ${animate} --timeout 1 RESULT_VARIABLE status ERROR_VARIABLE err)
  set(reason "stopped after the --timeout of 1 s")
  set(kept "")
else()
  # Side by side as a pipeline: the program, which notes its process id
  # first, and the shell that waits for the second frame (60 s at most) and
  # sends the signal.
  execute_process(
    COMMAND sh -c "echo $$ > '${pid_file}'; exec \"$0\" \"$@\"" ${animate}
    COMMAND sh -c "i=0; until [ -e '${DIR}/frame-0002.png' ] || [ $i -ge 6000 ]; do sleep 0.01; i=$((i+1)); done; kill -${STOP} $(cat '${pid_file}')"
    RESULTS_VARIABLE statuses ERROR_VARIABLE err)
  list(GET statuses 0 status)
  file(REMOVE "${pid_file}")
  set(reason "(interrupted|stopped) by SIG${STOP}")
  set(kept 0001 0002)
endif()

if(NOT status STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}\nstderr: ${err}")
endif()
if(NOT err MATCHES "^helicoid-cli animate: ${reason}\n$")
  message(FATAL_ERROR "stderr does not give the reason '${reason}':\n${err}")
endif()
foreach(frame IN LISTS kept)
  if(NOT EXISTS "${DIR}/frame-${frame}.png")
    message(FATAL_ERROR "frame ${frame}, written before the stop, is gone")
  endif()
endforeach()
if(EXISTS "${DIR}/frame-0081.png")
  message(FATAL_ERROR "the animation ran to its end: the stop did not end it")
endif()
file(GLOB left LIST_DIRECTORIES true "${DIR}/.helicoid-*")
if(left)
  message(FATAL_ERROR "temporary files were left: ${left}")
endif()
