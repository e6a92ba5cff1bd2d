// mission_kit_defaults <folder>: writes, for each mission that carries the configuration record,
// the files its default battle lays: <folder>/<profile>/QVMissionConfig.scr (every key at the
// profile's default, from the reader's key table) and <folder>/<profile>/QVMissionDebug.txt (the
// debug record whose first number is that file's integrity code), profiles "stargate" and
// "training". Exit status 0, or 1 with a message when a file cannot be written whole.
#include "MissionConfig.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool mWrite(const std::filesystem::path& path, const std::string& text)
{
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        std::cerr << "mission_kit_defaults: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: mission_kit_defaults <folder>\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const struct {
        const char* fName;
        const tKitProfile& fProfile;
    } profiles[] = {{"stargate", kStargateProfile}, {"training", kTrainingProfile}};
    for (const auto& profile : profiles) {
        const std::string config = DefaultConfigText(profile.fProfile);
        if (!mWrite(folder / profile.fName / "QVMissionConfig.scr", config) ||
            !mWrite(folder / profile.fName / "QVMissionDebug.txt", DefaultDebugText(config))) {
            return 1;
        }
    }
    return 0;
}
