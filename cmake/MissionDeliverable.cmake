# The one way to declare a deliverable, and the libraries deliverables build on. missions/README.md
# is the recipe; missions/Deliverables.txt lists every deliverable the build must make.
include(${CMAKE_CURRENT_LIST_DIR}/MapText.cmake)

# mission_template(<name> [WHOLE] SOURCES ... [USES ...] [INCLUDES ...])
#   Code several deliverables share (a template, a family's mission code), compiled once. WHOLE makes
#   it an object library, linked whole into every deliverable that names it in USES: code that
#   registers classes the host creates by key must be, since a static library drops what nothing
#   calls, and a deliverable takes exactly the registered classes of what it names, which fix its
#   class keys (so each set of registered classes is a library of its own). Without WHOLE it is a
#   static library, passed on to the users of whatever links it. The calling folder and INCLUDES
#   are its users' include folders; it links USES, mission_shared and the framework.
function(mission_template name)
  cmake_parse_arguments(T "WHOLE" "" "SOURCES;USES;INCLUDES" ${ARGN})
  if(T_WHOLE)
    add_library(${name} OBJECT ${T_SOURCES})
  else()
    add_library(${name} STATIC ${T_SOURCES})
  endif()
  mission_code_options(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${T_INCLUDES})
  foreach(use IN LISTS T_USES)
    get_target_property(type ${use} TYPE)
    if(NOT T_WHOLE AND type STREQUAL "OBJECT_LIBRARY")
      # A static library takes an object library's headers, not its files, which would land in
      # its archive; the deliverable links the object library itself.
      target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${use},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${use},INTERFACE_COMPILE_DEFINITIONS>)
      target_link_libraries(${name} INTERFACE ${use})
    else()
      target_link_libraries(${name} PUBLIC ${use})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC mission_shared framework)
endfunction()

# mission_deliverable(<Name> [USES <library>...] [SOURCES <source>...] [MAPS <map file>]
#                     [MAP_REPLACE <from> <to>...] [MAP_CLEAR <characters>]
#                     [DATA_SOURCES <source>...] [DATA_DEFINES <definition>...]
#                     [TEST_LIBS <library>...] [RESOURCE_LOCK <name>])
# The deliverable <Name>.scr of the calling folder, by convention:
#   - data/*.cpp and the map text of data/Maps.txt (or MAPS, with MAP_REPLACE and MAP_CLEAR as
#     mission_map_text takes them) are its data set <Name>_data, with DATA_SOURCES (the family's
#     shared data) and DATA_DEFINES (the row of a family's data table it is); the same tables in
#     namespace n<Name> are <Name>_data_test, built only for the data tests that link it;
#   - SOURCES are its own code, compiled once as <Name>_code, which its tests link too;
#   - USES are the libraries it builds on (templates, a family's mission code), each linked
#     directly: an object library's files reach only the targets that name it;
#   - every tests/scenarios/<stem>.scn is the golden test scenario.<name>_<stem> (<name> the
#     plug-in's name in lower case), its transcript compared with <stem>.golden beside it; comment
#     lines of the scenario set the rest: "# golden: exit <status>" (default 0),
#     "# golden: mask <regular expression>" (deleted from the transcript first; no ';' or '|'),
#     "# golden: args <argument>..." and "# golden: plug-in <Name>" (in a folder that makes several
#     deliverables; default: the folder's first);
#   - tests/*Test.cpp are one test program, <folder>_tests (the folder's name in lower case), on
#     the missions' harness, run in the plug-ins' folder; it links the first deliverable's code,
#     data and USES, and TEST_LIBS;
#   - describe.<Name>, lifecycle.<Name> and exports.<Name> come with mission_plugin.
# RESOURCE_LOCK names a lock every test of the deliverable and of its folder takes. A folder that
# makes several deliverables (one mission source, several data sets) calls this once for each; its
# tests are made once, at the first call.
function(mission_deliverable name)
  cmake_parse_arguments(D "" "MAPS;MAP_CLEAR;RESOURCE_LOCK"
    "USES;SOURCES;MAP_REPLACE;DATA_SOURCES;DATA_DEFINES;TEST_LIBS" ${ARGN})
  if(D_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mission_deliverable(${name}): unknown arguments ${D_UNPARSED_ARGUMENTS}")
  endif()
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})

  # The data set, and its copy for the data tests.
  file(GLOB data_sources CONFIGURE_DEPENDS ${folder}/data/*.cpp)
  list(APPEND data_sources ${D_DATA_SOURCES})
  if(NOT D_MAPS)
    set(D_MAPS data/Maps.txt)
  endif()
  set(map_options "")
  if(D_MAP_REPLACE)
    list(APPEND map_options REPLACE ${D_MAP_REPLACE})
  endif()
  if(D_MAP_CLEAR)
    list(APPEND map_options CLEAR ${D_MAP_CLEAR})
  endif()
  mission_map_text(maps ${D_MAPS} NAME ${name}Maps ${map_options})
  mission_map_text(maps_test ${D_MAPS} NAME ${name}MapsTest NAMESPACE n${name} ${map_options})
  add_library(${name}_data OBJECT ${data_sources} ${maps})
  add_library(${name}_data_test OBJECT EXCLUDE_FROM_ALL ${data_sources} ${maps_test})
  foreach(data ${name}_data ${name}_data_test)
    mission_code_options(${data})
    target_include_directories(${data} PUBLIC ${folder}/data)
    target_link_libraries(${data} PRIVATE ${D_USES} mission_shared framework)
  endforeach()
  target_compile_definitions(${name}_data PUBLIC ${D_DATA_DEFINES})
  target_compile_definitions(${name}_data_test PRIVATE ${D_DATA_DEFINES} MISSION_DATA_NAMESPACE=n${name})

  # Its own code, and the plug-in.
  set(code "")
  if(D_SOURCES)
    set(code ${name}_code)
    add_library(${code} OBJECT ${D_SOURCES})
    mission_code_options(${code})
    target_include_directories(${code} PUBLIC ${folder})
    target_link_libraries(${code} PUBLIC ${name}_data ${D_USES} mission_shared framework)
  endif()
  set(libs ${code} ${name}_data ${D_USES} mission_shared framework)
  mission_plugin(${name} LIBS ${libs})
  if(NOT BUILD_TESTING)
    return()
  endif()
  set(locked describe.${name} lifecycle.${name})

  # The folder's tests, made once.
  get_filename_component(folder_name ${folder} NAME)
  string(TOLOWER ${folder_name}_tests program)
  get_property(first DIRECTORY PROPERTY MISSION_FIRST_DELIVERABLE)
  if(first)
    if(TARGET ${program})
      add_dependencies(${program} ${name})
    endif()
    if(D_RESOURCE_LOCK)
      set_tests_properties(${locked} PROPERTIES RESOURCE_LOCK ${D_RESOURCE_LOCK})
    endif()
    return()
  endif()
  set_property(DIRECTORY PROPERTY MISSION_FIRST_DELIVERABLE ${name})

  file(GLOB test_sources CONFIGURE_DEPENDS ${folder}/tests/*Test.cpp)
  if(test_sources)
    mission_plugin_test(${program} SOURCES ${test_sources} LIBS ${libs} mission_test_support ${D_TEST_LIBS}
      DELIVERABLES ${name} SCENARIOS ${folder}/tests/scenarios)
    target_include_directories(${program} PRIVATE ${folder}/tests)
    list(APPEND locked ${program})
  endif()

  file(GLOB scenarios CONFIGURE_DEPENDS ${folder}/tests/scenarios/*.scn)
  foreach(scenario IN LISTS scenarios)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scenario})
    file(STRINGS ${scenario} directives REGEX "^# golden: ")
    set(plugin ${name})
    set(exit 0)
    set(masks "")
    set(args "")
    foreach(directive IN LISTS directives)
      if(directive MATCHES "^# golden: exit ([0-9]+)$")
        set(exit ${CMAKE_MATCH_1})
      elseif(directive MATCHES "^# golden: mask (.+)$")
        list(APPEND masks "${CMAKE_MATCH_1}")
      elseif(directive MATCHES "^# golden: args (.+)$")
        separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
        list(APPEND args ${more})
      elseif(directive MATCHES "^# golden: plug-in ([A-Za-z0-9_]+)$")
        set(plugin ${CMAKE_MATCH_1})
      else()
        message(FATAL_ERROR "${scenario}: '${directive}' is not a golden directive "
          "(exit <status>, mask <regex>, args <argument>..., plug-in <Name>)")
      endif()
    endforeach()
    get_filename_component(stem ${scenario} NAME_WLE)
    string(TOLOWER ${plugin}_${stem} test)
    set(options "")
    if(masks)
      list(APPEND options MASK ${masks})
    endif()
    if(args)
      list(APPEND options ARGS ${args})
    endif()
    mission_scenario_test(${test} PLUGIN ${plugin} SCENARIO ${scenario} EXIT ${exit} ${options})
    list(APPEND locked scenario.${test})
  endforeach()
  if(D_RESOURCE_LOCK)
    set_tests_properties(${locked} PROPERTIES RESOURCE_LOCK ${D_RESOURCE_LOCK})
  endif()
endfunction()

# Once every folder is read: the deliverables made must be those of missions/Deliverables.txt,
# one name a line, no more and no fewer.
function(mission_check_deliverables)
  set(list_file ${PROJECT_SOURCE_DIR}/missions/Deliverables.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} expected REGEX "^[^#]")
  get_property(made GLOBAL PROPERTY MISSION_DELIVERABLES)
  set(missing ${expected})
  set(extra ${made})
  if(made)
    list(REMOVE_ITEM missing ${made})
  endif()
  if(expected)
    list(REMOVE_ITEM extra ${expected})
  endif()
  list(LENGTH made count)
  list(REMOVE_DUPLICATES made)
  list(LENGTH made distinct)
  if(missing OR extra OR NOT count EQUAL distinct)
    message(FATAL_ERROR "the deliverables made differ from missions/Deliverables.txt: "
      "not made: ${missing}; not listed: ${extra}; made ${count}, ${distinct} of them distinct")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL mission_check_deliverables)
