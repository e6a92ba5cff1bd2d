// What the host lays out for missions that read the game's own installation: a game folder in the
// battle's working folder (the ship list and fighter list written from the host's catalogue, and
// the game's ini file) and the registry value that points at it, which a scenario asks for with
// `game-folder`; the default battle of a plug-in; the registry values of a battle.
#pragma once

#include "Scenario.h"
#include "WorkDirectory.h"

#include <string>
#include <vector>

namespace nHost {

namespace nGameFolder {

// The folder, relative to the working folder, and the registry value that names it.
constexpr const char* kFolder = "game";
constexpr const char* kGameKey = "Software\\Morvane\\Voidline Corsan Pirates";
constexpr const char* kGameValue = "Directory";

// The lists' names of races 0 to 16.
constexpr int kRaceCount = 17;
extern const char* const kRaceNames[kRaceCount];

// The game's ship list: every design of the catalogue once for each race 0 to 16, in service from
// year 8 to 36, the carrier with six fighters; the columns the list's format gives, tab-separated,
// with the heading line before the first race and the end line after the last.
std::string mShipList();
// The fighter list: the catalogue's fighter and shuttle for each race 0 to 16.
std::string mFighterList();
// The game folder's own files: Assets\specs\shiplist.txt and ftrlist.txt, and zrt.ini (section UI:
// UIType 1). A mission's settings in the game's Assets\Scripts\scripts.ini are its scenario's.
std::vector<tScenarioFile> mFiles();
// The registry value that names the folder (relative to the working folder).
tScenarioRegistryValue mRegistryValue();

}  // namespace nGameFolder

// A plug-in's own default battle lies beside it: <folder>/<stem>.default.scn.
constexpr const char* kDefaultBattleSuffix = ".default.scn";
std::string mDefaultBattleFile(const std::string& pluginPath);

// The default battle of a plug-in (no scenario given): its own scenario beside it when there is
// one (false with the error when that does not load), else the host's generic battle, teams and
// ships from the mission-spec record (`teams default`) and random events.
bool mLoadDefaultBattle(const std::string& pluginPath, tScenario& scenario, tScenarioError& error);

// The contents a scenario's file is laid with: its text, or its fixture, named relative to the
// folder of the scenario file (at most 1 MiB). False with a reason.
bool mScenarioFileContents(const tScenarioFile& file, const std::string& scenarioFolder, std::string& contents,
                           std::string& error);

// The registry values of one battle, set for its time and put back as they were afterwards. The
// posix stand-in keeps them in a store file of this run, which goes afterwards.
class tRegistryPatch {
public:
    tRegistryPatch() = default;
    tRegistryPatch(const tRegistryPatch&) = delete;
    tRegistryPatch& operator=(const tRegistryPatch&) = delete;
    ~tRegistryPatch() { mRestore(); }

    // `storePath` names the stand-in's file (unused where the registry is the system's). False
    // with a reason when a value cannot be set; what was set is put back by mRestore.
    bool mApply(const std::vector<tScenarioRegistryValue>& values, const std::string& storePath,
                std::string& error);
    void mRestore();

private:
    struct tBefore {
        tScenarioRegistryValue fValue;
        bool fExisted = false;
        std::string fText;
    };
    std::vector<tBefore> fBefore;  // in the order set; put back last first
    std::string fStore;
    bool fApplied = false;
};

// What a scenario lays out before the plug-in loads: its files into the entered run folder, and
// its registry values for the battle's time (the stand-in's store beside the run folder, so that
// it is no file of the battle's). False with a reason.
bool mLayScenario(const tScenario& scenario, const std::string& scenarioFolder, tWorkDirectory& folder,
                  tRegistryPatch& registry, std::string& error);

}  // namespace nHost
