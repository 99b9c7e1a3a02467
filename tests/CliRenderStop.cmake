# Stops one long "helicoid-cli render" while it draws and checks that the
# stop came within the drawing, between two rows, rather than after it: the
# exit status, the reason on stderr, no picture and no temporary file, and a
# run far shorter than the whole drawing.
#   CLI   the program
#   DIR   a folder for the setup file and the picture (made anew)
#   STOP  INT or TERM: that signal, a second after the start; TIMEOUT:
#         --timeout 1
#   EXIT  the exit status expected
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")

# A formula that takes long to evaluate (each added term is multiplied by
# 0): the whole drawing takes ten seconds and more. It is too long for a
# command-line argument, so a setup file carries it.
string(REPEAT "+0*sin(r+s)" 80000 slow)
file(WRITE "${DIR}/slow.helicoid" "helicoid-setup 1.0\nx = s*sin(r)${slow}\n")
set(render "${CLI}" render --setup "${DIR}/slow.helicoid" -o "${DIR}/slow.png")

string(TIMESTAMP start "%s" UTC)
if(STOP STREQUAL "TIMEOUT")
  execute_process(COMMAND ${render} --timeout 1 RESULT_VARIABLE status ERROR_VARIABLE err)
  set(reason "stopped after the --timeout of 1 s")
else()
  set(pid_file "${DIR}/pid")
  execute_process(
    COMMAND sh -c "echo $$ > '${pid_file}'; exec \"$0\" \"$@\"" ${render}
    COMMAND sh -c "sleep 1; kill -${STOP} $(cat '${pid_file}')"
    RESULTS_VARIABLE statuses ERROR_VARIABLE err)
  list(GET statuses 0 status)
  set(reason "(interrupted|stopped) by SIG${STOP}")
endif()
string(TIMESTAMP end "%s" UTC)
math(EXPR seconds "${end} - ${start}")

if(NOT status STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}\nstderr: ${err}")
endif()
if(NOT err MATCHES "^helicoid-cli render: ${reason}\n$")
  message(FATAL_ERROR "stderr does not give the reason '${reason}':\n${err}")
endif()
if(seconds GREATER 6)
  message(FATAL_ERROR "the run took ${seconds} s: the stop waited for the drawing to end")
endif()
if(EXISTS "${DIR}/slow.png")
  message(FATAL_ERROR "a stopped render wrote its picture")
endif()
file(GLOB left LIST_DIRECTORIES true "${DIR}/.helicoid-*")
if(left)
  message(FATAL_ERROR "temporary files were left: ${left}")
endif()
