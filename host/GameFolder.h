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

// The registry of one run: a view of the run's own (nPlatform::mOpenPrivateRegistry), which starts
// empty and holds the scenario's values for the run's time, so that no other run sees them and the
// machine's registry is never changed; the view goes with its values at the end. A value `none`
// is missing, as every value the scenario does not set is.
class tRegistryPatch {
public:
    tRegistryPatch() = default;
    tRegistryPatch(const tRegistryPatch&) = delete;
    tRegistryPatch& operator=(const tRegistryPatch&) = delete;
    ~tRegistryPatch() { mRestore(); }

    // Opens the view and sets the values; `storePath` names the posix stand-in's file of the view.
    // False with a reason when the view cannot be made or a value cannot be set.
    bool mApply(const std::vector<tScenarioRegistryValue>& values, const std::string& storePath,
                std::string& error);
    // Closes the view: its values go, and the registry reads as it did before.
    void mRestore();

private:
    bool fOpen = false;
};

// What a scenario lays out before the plug-in loads: its files (fixtures were read when it loaded)
// into the entered run folder, and its registry values in the run's own view, whose store is a
// file of the host's in the scratch folder. False with a reason.
bool mLayScenario(const tScenario& scenario, tWorkDirectory& folder, tRegistryPatch& registry, std::string& error);

}  // namespace nHost
