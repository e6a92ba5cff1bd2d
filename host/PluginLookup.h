// Finding a plug-in for the program: by path, or by deliverable name in the build's output folder
// (<build>/scripts/<Name>.scr, with the list of deliverables in <build>/deliverables.txt).
#pragma once

#include <string>
#include <vector>

namespace nHost {
namespace nPluginLookup {

// The folder of the built plug-ins: the option when given, else $MISSION_SCRIPT_DIR, else the
// folder of the build this program belongs to.
std::string mScriptDir(const std::string& option);

// The deliverables listed beside the plug-in folder, in build order (empty when there is no list).
std::vector<std::string> mDeliverables(const std::string& scriptDir);

// The plug-in an argument names: an existing file as given; else a name ("Picket01_XR", with or
// without ".scr") in the plug-in folder; an empty argument names the default mission, the first
// listed deliverable that was built, else the test-only sample mission. False with a reason when
// nothing is found.
bool mFind(const std::string& argument, const std::string& scriptDir, std::string& path, std::string& error);

}  // namespace nPluginLookup
}  // namespace nHost
