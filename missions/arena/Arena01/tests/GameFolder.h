// A game folder in the test's working folder with the registry's game directory pointing at it
// for the test's time, and the scenario tables' shared test helpers.
#pragma once

#include "ListFiles.h"

#include "platform/Registry.h"

#include <filesystem>
#include <string>

namespace nGameFolder {

constexpr const char* kGameKey = "Software\\Morvane\\Voidline Corsan Pirates";

// Points the registry at `folder` (relative to the working folder) and lays the files given.
class tGameFolder {
public:
    explicit tGameFolder(const std::string& folder) : fFolder(folder)
    {
        nPlatform::mSetRegistryStore(nListFiles::mPath("arena01-registry.ini"));
        std::error_code ignored;
        std::filesystem::remove_all(nListFiles::mPath(folder), ignored);
        nPlatform::mWriteMachineString(kGameKey, "Directory", folder);
    }
    ~tGameFolder()
    {
        nPlatform::mDeleteMachineValue(kGameKey, "Directory");
        nPlatform::mSetRegistryStore("");
        std::remove(nListFiles::mPath("arena01-registry.ini").c_str());
    }
    tGameFolder(const tGameFolder&) = delete;
    tGameFolder& operator=(const tGameFolder&) = delete;

    // A file of the game folder, '/' between its folders.
    void mLay(const std::string& name, const std::string& contents) const
    {
        const std::filesystem::path path = std::filesystem::path(nListFiles::mPath(fFolder)) / name;
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        nListFiles::mWriteFile(fFolder + "/" + name, contents);
    }
    void mLayFixtureLists() const
    {
        for (const char* name : {"shiplist.txt", "ftrlist.txt"}) {
            mLay(std::string("Assets/specs/") + name, nListFiles::mReadFile(nListFiles::mFixture(name)));
        }
    }
    void mRemoveValue() const { nPlatform::mDeleteMachineValue(kGameKey, "Directory"); }

private:
    std::string fFolder;
};

}  // namespace nGameFolder
