// Plug-in lookup by path or deliverable name.
#include "PluginLookup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifndef MISSION_HOST_SCRIPT_DIR
// Turns the user's argument into the path of a plug-in that exists on disk. For a given argument,
// mFind tries an existing file first, then a name in the plug-in folder, and when a bare name
// fails it adds the listed deliverables to the error as a hint. The fallback here applies when the
// build defines no folder.
#define MISSION_HOST_SCRIPT_DIR "scripts"
#endif

namespace nHost {
namespace nPluginLookup {

namespace fs = std::filesystem;

namespace {

const char* const kSampleMission = "SampleMission";

// The error code form turns a failed lookup into false instead of an exception; a folder does not
// count as a file either.
bool mIsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::string mScriptDir(const std::string& option)
{
    if (!option.empty()) {
        return option;
    }
    if (const char* variable = std::getenv("MISSION_SCRIPT_DIR")) {
        // A variable set to nothing counts as unset.
        if (*variable) {
            return variable;
        }
    }
    return MISSION_HOST_SCRIPT_DIR;
}

std::vector<std::string> mDeliverables(const std::string& scriptDir)
{
    std::vector<std::string> names;
    std::ifstream list(fs::path(scriptDir).parent_path() / "deliverables.txt");
    std::string line;
    // A list that did not open ends the loop at once, which leaves the result empty.
    while (std::getline(list, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty()) {
            names.push_back(line);
        }
    }
    return names;
}

bool mFind(const std::string& argument, const std::string& scriptDir, std::string& path, std::string& error)
{
    const fs::path folder(scriptDir);
    if (argument.empty()) {
        std::vector<std::string> names = mDeliverables(scriptDir);
        // Last in line, so it is chosen only when no listed deliverable is built.
        names.push_back(kSampleMission);
        for (const std::string& name : names) {
            if (mIsFile(folder / (name + ".scr"))) {
                path = (folder / (name + ".scr")).string();
                return true;
            }
        }
        error = "no plug-in is built in " + scriptDir + " (build first, or name a plug-in)";
        return false;
    }
    if (mIsFile(argument)) {
        path = argument;
        return true;
    }
    const bool bareName = argument.find('/') == std::string::npos && argument.find('\\') == std::string::npos;
    if (bareName) {
        std::string name = argument;
        // Cut off because .scr is added back below, so Alpha and Alpha.scr meet at the same file;
        // the size test keeps a bare .scr from becoming an empty name.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".scr") == 0) {
            name.resize(name.size() - 4);
        }
        if (mIsFile(folder / (name + ".scr"))) {
            path = (folder / (name + ".scr")).string();
            return true;
        }
    }
    error = "no plug-in " + argument + (bareName ? " in " + scriptDir : "");
    const std::vector<std::string> names = mDeliverables(scriptDir);
    if (bareName && !names.empty()) {
        error += " (deliverables:";
        for (const std::string& name : names) {
            error += " " + name;
        }
        error += ")";
    }
    return false;
}

}  // namespace nPluginLookup
}  // namespace nHost
