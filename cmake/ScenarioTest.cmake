# End-to-end tests through the `mission-host` program (under wine in the win32 build).
#
# mission_scenario_test(<name> PLUGIN <plug-in> SCENARIO <file> [JSON] [EXIT <status>] [ARGS ...]
#                       [MASK <regex> ...])
#   Plays the scenario with --strict (a scripted answer never used fails it) and compares the
#   transcript with the golden file beside it (<file> with its extension replaced by .golden, or
#   .golden.jsonl with JSON). The exit status must be <status> (default 0). Each MASK (a regular
#   expression without "|") deletes what it matches from the transcript first: parts that differ
#   between runs or builds, such as addresses in a written file. A difference fails the test with
#   the first differing lines; run `make golden` (MISSION_UPDATE_GOLDEN=1) to write the golden files
#   again on purpose. ARGS go to the program as well (--battles N, --seed N, ...).
#
# mission_host_test(<name> ARGS <argument>... [EXIT <status>] [OUTPUT <regex>] [ERROR <regex>]
#                   [CLOSED_STDOUT] [FRESH <folder>])
#   Runs mission-host with the arguments (each "|"-free; @SOURCE@ stands for the calling folder,
#   @BINARY@ for its build folder): the exit status must be <status> (default 0), standard output
#   must match OUTPUT and standard error ERROR. CLOSED_STDOUT runs it with standard output closed;
#   FRESH names a folder (relative to the test's build folder) removed before the run.
#
# mission_seed_test(<name> PLUGIN <plug-in> SEED <n>)
#   The default random battle played twice with the seed gives the same transcript byte for byte,
#   and with the next seed another one.
#
# mission_scenario_error_test(<name> PLUGIN <plug-in> SCENARIO <file> ERROR <regex>)
#   The program must refuse the scenario with exit status 2 and a message matching <regex>.
set(MISSION_RUN_SCENARIO ${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)

function(mission_scenario_test name)
  cmake_parse_arguments(S "JSON" "PLUGIN;SCENARIO;EXIT" "ARGS;MASK" ${ARGN})
  get_filename_component(scenario ${S_SCENARIO} ABSOLUTE)
  get_filename_component(folder ${scenario} DIRECTORY)
  get_filename_component(stem ${scenario} NAME_WLE)
  set(args ${S_ARGS} --strict)
  if(S_JSON)
    set(golden ${folder}/${stem}.golden.jsonl)
    list(APPEND args --json)
  else()
    set(golden ${folder}/${stem}.golden)
  endif()
  if(NOT DEFINED S_EXIT)
    set(S_EXIT 0)
  endif()
  list(JOIN args "|" args)
  list(JOIN S_MASK "|" masks)
  add_test(NAME scenario.${name}
    COMMAND ${CMAKE_COMMAND} -DMODE=golden -DPROGRAM=$<TARGET_FILE:mission-host>
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DPLUGIN=${S_PLUGIN} -DSCENARIO=${scenario}
      -DGOLDEN=${golden} -DEXPECT=${S_EXIT} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.transcript
      "-DARGS=${args}" "-DMASKS=${masks}" -P ${MISSION_RUN_SCENARIO})
  set_tests_properties(scenario.${name} PROPERTIES LABELS golden)
endfunction()

# mission_describe_test(<deliverable> GOLDEN <file>)
#   `mission-host describe` of the deliverable (its mission-spec record and map text) compared with
#   the golden file; mission_plugin gives every deliverable one (describe.<deliverable>).
function(mission_describe_test name)
  cmake_parse_arguments(S "" "GOLDEN" "" ${ARGN})
  add_test(NAME describe.${name}
    COMMAND ${CMAKE_COMMAND} -DMODE=describe -DPROGRAM=$<TARGET_FILE:mission-host>
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DPLUGIN=$<TARGET_FILE:${name}> -DGOLDEN=${S_GOLDEN}
      -DEXPECT=0 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.describe -P ${MISSION_RUN_SCENARIO})
  set_tests_properties(describe.${name} PROPERTIES LABELS golden)
endfunction()

function(mission_scenario_error_test name)
  cmake_parse_arguments(S "" "PLUGIN;SCENARIO;ERROR" "" ${ARGN})
  get_filename_component(scenario ${S_SCENARIO} ABSOLUTE)
  add_test(NAME scenario.${name}
    COMMAND ${CMAKE_COMMAND} -DMODE=error -DPROGRAM=$<TARGET_FILE:mission-host>
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DPLUGIN=${S_PLUGIN} -DSCENARIO=${scenario}
      "-DERROR=${S_ERROR}" -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.transcript -P ${MISSION_RUN_SCENARIO})
endfunction()

function(mission_seed_test name)
  cmake_parse_arguments(S "" "PLUGIN;SEED" "" ${ARGN})
  add_test(NAME scenario.${name}
    COMMAND ${CMAKE_COMMAND} -DMODE=seed -DPROGRAM=$<TARGET_FILE:mission-host>
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DPLUGIN=${S_PLUGIN} -DSEED=${S_SEED}
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.transcript -P ${MISSION_RUN_SCENARIO})
endfunction()

function(mission_host_test name)
  cmake_parse_arguments(S "CLOSED_STDOUT" "EXIT;OUTPUT;ERROR;FRESH" "ARGS" ${ARGN})
  if(NOT DEFINED S_EXIT)
    set(S_EXIT 0)
  endif()
  set(args "")
  foreach(arg IN LISTS S_ARGS)
    string(REPLACE "@SOURCE@" ${CMAKE_CURRENT_SOURCE_DIR} arg "${arg}")
    string(REPLACE "@BINARY@" ${CMAKE_CURRENT_BINARY_DIR} arg "${arg}")
    list(APPEND args "${arg}")
  endforeach()
  list(JOIN args "|" args)
  if(S_FRESH)
    set(S_FRESH ${CMAKE_CURRENT_BINARY_DIR}/${S_FRESH})
  endif()
  add_test(NAME host.${name}
    COMMAND ${CMAKE_COMMAND} -DMODE=run -DPROGRAM=$<TARGET_FILE:mission-host>
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" "-DARGS=${args}" -DEXPECT=${S_EXIT}
      "-DOUTPUT=${S_OUTPUT}" "-DERROR=${S_ERROR}" -DCLOSED_STDOUT=${S_CLOSED_STDOUT} "-DFRESH=${S_FRESH}"
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.transcript -P ${MISSION_RUN_SCENARIO})
endfunction()
