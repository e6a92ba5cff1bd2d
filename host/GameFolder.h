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

}  // namespace nHost
