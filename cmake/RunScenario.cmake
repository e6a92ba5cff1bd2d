# Runs `mission-host play` on one scenario for a CTest (cmake -P; see ScenarioTest.cmake).
#   MODE golden: the exit status must be EXPECT and the transcript equal to GOLDEN
#                (MISSION_UPDATE_GOLDEN=1 in the environment writes GOLDEN instead).
#   MODE error:  the program must exit with 2, write no transcript, and say something matching ERROR.
string(REPLACE "|" ";" extra "${ARGS}")
file(REMOVE ${OUT})
execute_process(
  COMMAND ${EMULATOR} ${PROGRAM} play ${PLUGIN} --scenario ${SCENARIO} --out ${OUT} ${extra}
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)

if(MODE STREQUAL "error")
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, expected 2\n${errors}")
  endif()
  if(NOT errors MATCHES "${ERROR}")
    message(FATAL_ERROR "the message does not match '${ERROR}':\n${errors}")
  endif()
  if(EXISTS ${OUT})
    file(SIZE ${OUT} size)
    if(size GREATER 0)
      message(FATAL_ERROR "a refused scenario still played: ${OUT}")
    endif()
  endif()
  return()
endif()

if(NOT status STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}\n${errors}")
endif()
if("$ENV{MISSION_UPDATE_GOLDEN}" STREQUAL "1")
  file(COPY_FILE ${OUT} ${GOLDEN})
  message(STATUS "wrote ${GOLDEN}")
  return()
endif()
if(NOT EXISTS ${GOLDEN})
  message(FATAL_ERROR "no golden file ${GOLDEN}; write it on purpose with `make golden`")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${GOLDEN} ${OUT} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  find_program(DIFF diff)
  set(shown "")
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${GOLDEN} ${OUT} OUTPUT_VARIABLE shown)
    string(LENGTH "${shown}" length)
    if(length GREATER 6000)
      string(SUBSTRING "${shown}" 0 6000 shown)
      string(APPEND shown "\n...")
    endif()
  endif()
  message(FATAL_ERROR "the transcript differs from ${GOLDEN} (first differing lines below; "
                      "`make golden` rewrites it on purpose):\n${shown}")
endif()
