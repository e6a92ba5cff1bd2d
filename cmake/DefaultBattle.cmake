# A deliverable's default battle: the battle `make play`, `mission-host play <Name>` without a
# scenario, lifecycle.<Name> and the soak play. It is a scenario file of the folder that makes the
# deliverable, installed beside the plug-in as <Name>.default.scn, where the host finds it.
#
# mission_default_battle(<Name> [<scenario file>])
#   Installs the scenario file. Without one, the calling folder's by convention:
#   tests/default/<Name>.scn (a folder that makes several deliverables, one each), else
#   tests/default.scn. A deliverable without either is refused: the default battle is part of it.
#   A file the scenario lays `from` a fixture is named relative to the plug-ins' folder, where the
#   installed scenario lies.
function(mission_default_battle name)
  if(ARGC GREATER 1)
    set(scenario ${ARGV1})
  elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/default/${name}.scn)
    set(scenario ${CMAKE_CURRENT_SOURCE_DIR}/tests/default/${name}.scn)
  else()
    set(scenario ${CMAKE_CURRENT_SOURCE_DIR}/tests/default.scn)
  endif()
  get_filename_component(scenario ${scenario} ABSOLUTE)
  if(NOT EXISTS ${scenario})
    message(FATAL_ERROR "mission_default_battle(${name}): no default battle ${scenario}")
  endif()
  configure_file(${scenario} ${MISSION_SCRIPT_DIR}/${name}.default.scn COPYONLY)
endfunction()
