# A run of mission-host around files (cmake -P), for the host's tests that need more than its
# output: files laid before, files that must hold after, a folder for temporary files, a memory
# limit.
#   PROGRAM, EMULATOR   the program and the emulator it runs under (empty: none)
#   FOLDER              a folder made afresh for the run; it is the current folder, and relative
#                       paths below are inside it
#   ARGS                the program's arguments, "|"-separated
#   WRITE               "path=contents" pairs, "|"-separated, written before the run
#   EXPECT, ERROR       the exit status, and a regular expression its errors must match
#   HOLDS               "path=contents" pairs that must hold after the run
#   TMPDIR              the program's folder for temporary files (made afresh); empty after the run
#   MEMORY_KB           the program runs with its address space limited so (ulimit -v)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" writes "${WRITE}")
string(REPLACE "|" ";" holds "${HOLDS}")
foreach(pair IN LISTS writes)
  string(FIND "${pair}" "=" at)
  string(SUBSTRING "${pair}" 0 ${at} path)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${pair}" ${at} -1 contents)
  file(WRITE ${FOLDER}/${path} "${contents}")
endforeach()

set(command ${EMULATOR} ${PROGRAM} ${args})
if(MEMORY_KB)
  set(command sh -c "ulimit -v ${MEMORY_KB} && exec \"$@\"" sh ${command})
endif()
if(TMPDIR)
  file(REMOVE_RECURSE ${TMPDIR})
  file(MAKE_DIRECTORY ${TMPDIR})
  set(command ${CMAKE_COMMAND} -E env TMPDIR=${TMPDIR} ${command})
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY ${FOLDER}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}\nerrors:\n${errors}")
endif()
if(NOT errors MATCHES "${ERROR}")
  message(FATAL_ERROR "the errors do not match '${ERROR}':\n${errors}")
endif()
foreach(pair IN LISTS holds)
  string(FIND "${pair}" "=" at)
  string(SUBSTRING "${pair}" 0 ${at} path)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${pair}" ${at} -1 contents)
  if(NOT EXISTS ${FOLDER}/${path})
    message(FATAL_ERROR "${path} is gone")
  endif()
  file(READ ${FOLDER}/${path} found)
  if(NOT found STREQUAL contents)
    message(FATAL_ERROR "${path} holds '${found}', expected '${contents}'")
  endif()
endforeach()
if(TMPDIR)
  file(GLOB left ${TMPDIR}/*)
  if(left)
    message(FATAL_ERROR "left behind in the folder for temporary files: ${left}")
  endif()
endif()
