// Saga12's tables: three team specs, the relation codes, the map letters, the debriefs, level
// values, log timer, shipment and result record of team 0, the hail menus, and the name of its one
// map.
#include "Saga12Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryBTables.h"

using namespace nSaga12;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFFFF, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "WD",
    "AI", "--", "HI",
    "WD", "HI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'M', 15}};

// The escort does not answer, and keeps offering the hail.
const nStory::tHailRow kEscortHail[] = {{4, -1, 5, 8, -1, kTextReport}};
// The freighter offers DROP SHIELDS (kept) until its timer moves it to HAIL, which closes it.
const nStory::tHailRow kFreighterHail[] = {
    // level, next level, label, reply, last reply, mode
    {kDropShieldsLevel, -1, 6, 9, -1, kTextReport},
    {kFreighterHailLevel, 0, 7, 10, -1, kTextReport},
};

const nStoryB::tHailMenu kMenus[kShipRoles] = {
    {nullptr, 0, 0},  // the patrol leader offers nothing
    {kEscortHail, 1, 4},
    {kFreighterHail, 2, kDropShieldsLevel},
};

}  // namespace

extern const nStoryB::tStoryBTables kStoryBTables = {
    {nStory::eSpecForm::kStory, 4095, 63, 1, kTeams, 3, kRelations, kLetters, 2},
    12,
    {400, 200, 0, 0, 0},
    // reward 300, next mission Saga04, no awards
    {true, 300, "Saga04", 0, -1, false, 0},
    0,
    nStory::kNoText,
    // every player ship carries the shipment (stores kind 16, one), and follows the transfers
    {16, 1},
    true,
    kMenus,
    kShipRoles,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga12 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
