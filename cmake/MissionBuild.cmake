# Shared build rules: compiler options for our own code, unit tests, and plug-in deliverables.
include(${CMAKE_CURRENT_LIST_DIR}/DefaultBattle.cmake)

# Options every target of our own gets. Warnings are errors-free by policy: fix them, do not silence them.
function(mission_code_options target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # clang (the fuzz build) also flags the fixed-layout records' reserved fields, unused by design.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-private-field>)
  if(WIN32)
    # Round float arithmetic to single precision at every step, as the native SSE build does.
    target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
  else()
    # Each loaded plug-in keeps its own statics, and dlclose really unloads it.
    target_compile_options(${target} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden
      $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)   # clang emits no unique symbols to begin with
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
endfunction()

# A static library of our own.
function(mission_library target)
  add_library(${target} STATIC ${ARGN})
  mission_code_options(${target})
endfunction()

# Link a program or plug-in so it stands alone: on Windows no mingw runtime DLL beside it.
function(mission_standalone_link target)
  if(WIN32)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  endif()
endfunction()

# A GoogleTest program, registered as one CTest (under wine in the win32 build).
# mission_unit_test(<name> SOURCES ... LIBS ... [ARGS ...] [OWN_MAIN])
function(mission_unit_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  mission_code_options(${name})
  if(T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  mission_standalone_link(${name})
  add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# mission_machine_lock()
#   Under wine every test shares the prefix's registry and drive C: with every other test run on the
#   machine, those of other build trees too, which CTest's resource locks cannot see. After this
#   call, the tests the calling folder (and its subfolders) defines run wine under `flock` on one
#   lock file beside the prefix, so that such tests of concurrent runs take turns. Elsewhere, or
#   without flock, it does nothing.
macro(mission_machine_lock)
  if(CMAKE_CROSSCOMPILING_EMULATOR AND NOT MISSION_MACHINE_LOCKED)
    find_program(MISSION_FLOCK flock)
    if(MISSION_FLOCK)
      if(DEFINED ENV{WINEPREFIX})
        set(MISSION_MACHINE_LOCK_FILE "$ENV{WINEPREFIX}.tests-lock")
      else()
        set(MISSION_MACHINE_LOCK_FILE "$ENV{HOME}/.wine.tests-lock")
      endif()
      set(CMAKE_CROSSCOMPILING_EMULATOR ${MISSION_FLOCK} ${MISSION_MACHINE_LOCK_FILE}
        ${CMAKE_CROSSCOMPILING_EMULATOR})
      set(MISSION_MACHINE_LOCKED TRUE)
    endif()
  endif()
endmacro()

# Folder where every plug-in lands: <build>/scripts/<Deliverable>.scr
set(MISSION_SCRIPT_DIR ${CMAKE_BINARY_DIR}/scripts)
set_property(GLOBAL PROPERTY MISSION_DELIVERABLES "")

# A plug-in: a loadable module named <name>.scr exporting ScriptEntry and MissionSpecEntry.
# mission_plugin(<name> SOURCES ... [LIBS ...] [DEFINES ...] [INCLUDES ...] [TEST_ONLY])
# Deliverables (everything not TEST_ONLY; missions declare theirs with mission_deliverable,
# cmake/MissionDeliverable.cmake) are listed for the host, the export check, the benchmarks and the
# soak, which plays every one of them.
# Every plug-in gets the test exports.<name>; every deliverable also, with no code of its own:
#   describe.<name>   `mission-host describe` compared with tests/describe/<name>.golden of the
#                     calling folder (`make golden` writes it);
#   lifecycle.<name>  load, describe, the default battle under a seed, a second battle in the same
#                     load, unload (missions/TestSupport/Lifecycle.cpp).
function(mission_plugin name)
  cmake_parse_arguments(P "TEST_ONLY" "" "SOURCES;LIBS;DEFINES;INCLUDES" ${ARGN})
  add_library(${name} MODULE ${P_SOURCES})
  mission_code_options(${name})
  # The framework's two exports, compiled once and linked into every plug-in.
  if(TARGET framework_exports)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:framework_exports>)
  endif()
  # The foundation's code that runs at load although nothing calls it, linked whole.
  if(TARGET common_load)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:common_load>)
  endif()
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_compile_definitions(${name} PRIVATE ${P_DEFINES})
  target_include_directories(${name} PRIVATE ${P_INCLUDES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".scr" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${MISSION_SCRIPT_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${MISSION_SCRIPT_DIR})
  mission_standalone_link(${name})
  if(NOT WIN32)
    # Only the two entry points leave the plug-in, whatever the standard library's inline code exports.
    target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin-exports.map)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/plugin-exports.map)
  endif()
  # Every plug-in exports exactly the two entry points and, on Windows, imports only system DLLs.
  if(WIN32)
    set(win32_flag 1)
  else()
    set(win32_flag 0)
  endif()
  add_test(NAME exports.${name}
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-exports.sh $<TARGET_FILE:${name}> ${CMAKE_OBJDUMP} ${CMAKE_NM} ${win32_flag})
  if(NOT P_TEST_ONLY)
    set_property(GLOBAL APPEND PROPERTY MISSION_DELIVERABLES ${name})
    mission_default_battle(${name})
    if(BUILD_TESTING)
      mission_describe_test(${name} GOLDEN ${CMAKE_CURRENT_SOURCE_DIR}/tests/describe/${name}.golden)
      add_test(NAME lifecycle.${name} COMMAND mission_lifecycle $<TARGET_FILE:${name}>)
      set_tests_properties(lifecycle.${name} PROPERTIES WORKING_DIRECTORY ${MISSION_SCRIPT_DIR})
    endif()
  endif()
endfunction()

# mission_plugin_test(<name> SOURCES ... DELIVERABLES ... [LIBS ...] [SCENARIOS <folder>])
# A test program that plays deliverables through the headless host with the missions' harness
# (missions/TestSupport: mission_test_support and its main), run in the plug-ins' folder.
# MISSION_SCENARIO_DIR names the SCENARIOS folder (default: the calling folder's scenarios/).
function(mission_plugin_test name)
  cmake_parse_arguments(C "" "SCENARIOS" "SOURCES;LIBS;DELIVERABLES" ${ARGN})
  if(NOT C_SCENARIOS)
    set(C_SCENARIOS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
  endif()
  mission_unit_test(${name} SOURCES ${C_SOURCES} LIBS mission_test_main ${C_LIBS} OWN_MAIN)
  target_compile_definitions(${name} PRIVATE MISSION_SCENARIO_DIR="${C_SCENARIOS}")
  if(C_DELIVERABLES)
    add_dependencies(${name} ${C_DELIVERABLES})
  endif()
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${MISSION_SCRIPT_DIR})
endfunction()

# Once every folder is read, write the names of the deliverables, one a line, to
# <build>/deliverables.txt (read by tools/list-plugins.sh).
function(mission_write_deliverable_list)
  get_property(deliverables GLOBAL PROPERTY MISSION_DELIVERABLES)
  list(JOIN deliverables "\n" lines)
  file(WRITE ${CMAKE_BINARY_DIR}/deliverables.txt "${lines}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL mission_write_deliverable_list)
