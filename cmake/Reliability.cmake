# Reliability and performance, included last by the top-level list: fuzz targets (replayed as
# tests in every build), benchmarks, the asan build's sanitizer probe, and the soak's manifest.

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

# What tools/soak.sh plays: the host program (empty while there is none), the plug-ins' folder and
# every deliverable marked SOAK (mission_plugin), one line each; the others are listed as waiting
# until their default random battles can end.
get_property(mission_deliverables GLOBAL PROPERTY MISSION_SOAK_DELIVERABLES)
get_property(mission_all_deliverables GLOBAL PROPERTY MISSION_DELIVERABLES)
set(soak_host "")
foreach(candidate mission-host mission_host)
  if(TARGET ${candidate})
    set(soak_host "$<TARGET_FILE:${candidate}>")
    break()
  endif()
endforeach()
set(soak_manifest "host ${soak_host}\nscripts ${MISSION_SCRIPT_DIR}\n")
foreach(deliverable IN LISTS mission_deliverables)
  string(APPEND soak_manifest "deliverable ${deliverable}\n")
endforeach()
foreach(deliverable IN LISTS mission_all_deliverables)
  if(NOT deliverable IN_LIST mission_deliverables)
    string(APPEND soak_manifest "waiting ${deliverable}\n")
  endif()
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/soak-manifest.txt CONTENT "${soak_manifest}")

# The soak script itself, against a stand-in host.
if(BUILD_TESTING AND NOT WIN32 AND NOT MISSION_FUZZ)
  add_test(NAME soak_script COMMAND bash ${PROJECT_SOURCE_DIR}/tools/tests/SoakTest.sh)
endif()
