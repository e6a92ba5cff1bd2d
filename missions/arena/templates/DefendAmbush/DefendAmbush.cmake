# The defend-and-ambush template's sources, included by the arena family and by the story mission
# built on it (Saga08): what every member shares, the defending ship's scan state most of them
# take, the ambush members' counter object and ships, and the template's classes whole, as the
# ambush skirmish plays them.
set(DEFEND_TEMPLATE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(DEFEND_INCLUDE_DIRS ${DEFEND_TEMPLATE_DIR} ${PROJECT_SOURCE_DIR}/missions/arena/templates/FreeForAll)
set(DEFEND_CORE_SOURCES ${DEFEND_TEMPLATE_DIR}/DefendFamily.cpp)
set(DEFEND_SHIP_SOURCES ${DEFEND_TEMPLATE_DIR}/DefendShip.cpp)
set(DEFEND_AMBUSH_SOURCES ${DEFEND_TEMPLATE_DIR}/Ambush.cpp ${DEFEND_CORE_SOURCES} ${DEFEND_SHIP_SOURCES})
set(DEFEND_TEMPLATE_SOURCES ${DEFEND_TEMPLATE_DIR}/AmbushClasses.cpp ${DEFEND_AMBUSH_SOURCES})

# defend_plugin(<deliverable> SOURCES ... DATA <data target> [LIBS ...]): a member of the family
# with its data set and the template folders on its include path.
function(defend_plugin deliverable)
  cmake_parse_arguments(P "" "DATA" "SOURCES;LIBS" ${ARGN})
  if(NOT P_DATA)
    set(P_DATA ${deliverable}_data)
  endif()
  mission_plugin(${deliverable} SOURCES ${P_SOURCES} LIBS ${P_DATA} mission_shared ${P_LIBS})
  target_include_directories(${deliverable} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${DEFEND_INCLUDE_DIRS})
endfunction()
