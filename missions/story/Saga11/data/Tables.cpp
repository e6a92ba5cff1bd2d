// Saga11's tables: four team specs, the relation codes, the map letters, the debriefs, level
// values and result record of team 0 (with its award), the hail menus, and the name of its one map.
#include "Saga11Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryBTables.h"

using namespace nSaga11;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFFFF, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0x10000, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 64, 0x60000, nStory::kNoText},
    {"Vel Base Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "WD", "AI",
    "AI", "--", "WI", "AI",
    "HI", "WD", "--", "HI",
    "AI", "AI", "WD", "--",
};

const nStory::tMapLetter kLetters[] = {
    {'G', 16}, {'H', 15}, {'I', 15}, {'J', 15}, {'M', 14}, {'N', 14}, {'O', 14}, {'Z', 13},
};

// The leader talks at level 1 (one of two replies, kept) once the player comes close, and answers
// nothing at level 5 once fighting has begun.
const nStory::tHailRow kLeaderHail[] = {
    // level, next level, label, reply, last reply, mode
    {kLeaderTalkLevel, -1, 6, 13, 14, kTextReport},
    {kLeaderSilentLevel, -1, 6, 11, -1, kTextReport},
};
const nStory::tHailRow kEscortHail[] = {{5, -1, 8, 11, -1, kTextReport}};
// The starbase answers once.
const nStory::tHailRow kStarbaseHail[] = {{2, 0, 9, 12, -1, kTextReport}};
// A freighter answers one hail (then offers only DISENGAGE); DISENGAGE closes its menu.
const nStory::tHailRow kFreighterHail[] = {
    {3, 4, 6, 15, 16, kTextReport},
    {3, 0, 10, 17, -1, kTextReport},
    {4, 0, 10, 17, -1, kTextReport},
};

const nStoryB::tHailMenu kMenus[kShipRoles] = {
    {kLeaderHail, 2, 0},
    {kEscortHail, 1, 5},
    {kStarbaseHail, 1, 2},
    {kFreighterHail, 3, 3},
};

}  // namespace

extern const nStoryB::tStoryBTables kStoryBTables = {
    {nStory::eSpecForm::kStory, 4095, 63, 97, kTeams, 4, kRelations, kLetters, 8},
    18,
    {100, 100, 0, 0, 0},
    // reward 300, next mission Saga09, award bit 32 at level 0 or 1
    {true, 300, "Saga09", 32, 1, false, 0},
    3,
    nStory::kNoText,
    {0, 0},
    false,
    kMenus,
    kShipRoles,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga11 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
