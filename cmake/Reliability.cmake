# Reliability and performance, included last by the top-level list: fuzz targets (replayed as
# tests in every build), benchmarks, the asan build's sanitizer probe, and the soak (its manifest,
# and in the asan build one test per deliverable).

option(MISSION_FUZZ "Build the libFuzzer targets (clang) instead of their replay tests" OFF)
# The sanitized presets leave out UBSan's vptr check: the host reads the plug-in's polymorphic
# records in place without linking their classes, and the check would need their type information.
option(MISSION_ASAN "This build runs under AddressSanitizer, UBSan and LeakSanitizer" OFF)

add_subdirectory(fuzz)
if(NOT MISSION_FUZZ AND NOT WIN32)
  add_subdirectory(bench)
endif()
if(MISSION_ASAN AND BUILD_TESTING)
  add_subdirectory(tests/sanitizer)
endif()

# What tools/soak.sh plays: the host program, the plug-ins' folder and every deliverable, one line
# each.
get_property(mission_deliverables GLOBAL PROPERTY MISSION_DELIVERABLES)
set(soak_manifest "host $<TARGET_FILE:mission-host>\nscripts ${MISSION_SCRIPT_DIR}\n")
foreach(deliverable IN LISTS mission_deliverables)
  string(APPEND soak_manifest "deliverable ${deliverable}\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/soak-manifest.txt CONTENT "${soak_manifest}")

if(BUILD_TESTING AND NOT WIN32 AND NOT MISSION_FUZZ)
  # The soak script itself, against a stand-in host.
  add_test(NAME soak_script COMMAND bash ${PROJECT_SOURCE_DIR}/tools/tests/SoakTest.sh)
  # In the asan build the soak is part of the suite: one test per deliverable, its default battle
  # under every soak seed, a few battles side by side (ctest counts them as that many processors).
  if(MISSION_ASAN)
    set(MISSION_SOAK_JOBS 4 CACHE STRING "Battles one soak test plays side by side")
    foreach(deliverable IN LISTS mission_deliverables)
      add_test(NAME soak.${deliverable}
        COMMAND bash ${PROJECT_SOURCE_DIR}/tools/soak.sh ${CMAKE_BINARY_DIR} ${deliverable})
      set_tests_properties(soak.${deliverable} PROPERTIES
        PROCESSORS ${MISSION_SOAK_JOBS} ENVIRONMENT "SOAK_JOBS=${MISSION_SOAK_JOBS}" LABELS soak TIMEOUT 1800)
    endforeach()
  endif()
endif()
