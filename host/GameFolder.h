// What the host lays out for missions that read the game's own installation: a game folder in the
// battle's working folder (the ship list and fighter list written from the host's catalogue, and
// the two ini files), the registry values that point at it, and the defaults of the default battle
// for the deliverables that need them.
#pragma once

#include "Scenario.h"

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
// The game folder's four files: Assets\specs\shiplist.txt and ftrlist.txt,
// Assets\Scripts\scripts.ini (section Arena01: multiplier 0.25, era 2, scenarios 1 and 7) and
// zrt.ini (section UI: UIType 1).
std::vector<tScenarioFile> mFiles();

}  // namespace nGameFolder

// The default battle of a deliverable (no scenario): teams and ships from its record and random
// events for every deliverable, the script folder's settings file, and for the historical
// co-operative mission Arena01 also its computer teams and the game folder with the registry
// value pointing at it; for Vortex01 and Drill01 their key/value configuration with its defaults;
// for the puck game Arena02 also its computer teams (the starbases and the puck, without which no
// goal is scored).
tScenario mDefaultBattle(const std::string& deliverable);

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

}  // namespace nHost
