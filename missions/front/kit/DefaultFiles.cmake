# The files the default battles of the configuration kit's missions lay, written at build time by
# the kit itself (tools/KitDefaults.cpp) from its key table: <scripts>/kit-defaults/<profile>/
# QVMissionConfig.scr and QVMissionDebug.txt, for profiles stargate (Vortex01) and training
# (Drill01). Their default battles name them relative to the plug-ins' folder.
add_executable(mission_kit_defaults ${CMAKE_CURRENT_LIST_DIR}/tools/KitDefaults.cpp)
mission_code_options(mission_kit_defaults)
target_link_libraries(mission_kit_defaults PRIVATE mission_kit)
mission_standalone_link(mission_kit_defaults)

set(kit_defaults ${MISSION_SCRIPT_DIR}/kit-defaults)
set(kit_files "")
foreach(profile stargate training)
  list(APPEND kit_files ${kit_defaults}/${profile}/QVMissionConfig.scr ${kit_defaults}/${profile}/QVMissionDebug.txt)
endforeach()
# Under the cross build the tool runs through the emulator (the target's CROSSCOMPILING_EMULATOR);
# the folder is named relative to the plug-ins' folder, which both builds read alike.
add_custom_command(OUTPUT ${kit_files}
  COMMAND mission_kit_defaults kit-defaults
  WORKING_DIRECTORY ${MISSION_SCRIPT_DIR}
  DEPENDS mission_kit_defaults
  COMMENT "The configuration kit's default settings files")
add_custom_target(mission_kit_default_files ALL DEPENDS ${kit_files})
