// Saga13's tables: three team specs, the relation codes, the map letters, the debriefs, level
// values, opening timers and result record of team 0, and the name of its one map.
#include "Saga13Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryBTables.h"

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFFFF, 0x60000, 2},
    {"Enemy Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "WD", "WD",
    "WD", "--", "FI",
    "WD", "FI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'L', 14}};

}  // namespace

extern const nStoryB::tStoryBTables kStoryBTables = {
    {nStory::eSpecForm::kStory, 4095, 63, 97, kTeams, 3, kRelations, kLetters, 2},
    7,
    {300, 200, 100, 25, 0},
    // reward 300, next mission Saga10, no awards
    {true, 300, "Saga10", 0, -1, false, 0},
    // the log on timer 0, the detection report (text 5) on timer 1
    0,
    5,
    {0, 0},
    false,
    nullptr,
    nSaga13::kShipRoles,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga13 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
