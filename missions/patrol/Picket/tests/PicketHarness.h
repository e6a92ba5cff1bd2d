// Test harness for the patrol deliverables driven through the headless host: each test runs in a
// scratch folder of its own (the plug-in writes its log file in the current directory) and loads
// a deliverable by its full path.
#pragma once

#include "Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nPicketTest {

// The folder of the built plug-ins (the test's start folder), as an absolute path.
const std::string& mPluginFolder();
// Full path of a deliverable ("Picket01_XR").
std::string mPluginPath(const std::string& deliverable);
// Makes an empty scratch folder of that name below the start folder and moves into it.
void mEnterScratch(const std::string& name);
// The lines of a text file, empty when it does not exist.
std::vector<std::string> mReadLines(const std::string& path);
bool mFileExists(const std::string& path);

} // namespace nPicketTest
