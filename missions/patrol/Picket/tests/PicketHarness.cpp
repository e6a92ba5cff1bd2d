// The patrol deliverables' test harness: plug-in paths and scratch folders.
#include "PicketHarness.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace nPicketTest {

namespace {
const fs::path& mStartFolder()
{
    static const fs::path folder = fs::current_path();
    return folder;
}
} // namespace

const std::string& mPluginFolder()
{
    static const std::string folder = mStartFolder().string();
    return folder;
}

std::string mPluginPath(const std::string& deliverable)
{
    return (mStartFolder() / (deliverable + ".scr")).string();
}

void mEnterScratch(const std::string& name)
{
    const fs::path scratch = mStartFolder() / "picket-scratch" / name;
    fs::current_path(mStartFolder());   // a folder in use cannot be removed on Windows
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
}

std::vector<std::string> mReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool mFileExists(const std::string& path) { return fs::exists(path); }

} // namespace nPicketTest
