// Saga10's tables: three team specs, the relation codes, the map letters, the debriefs, level
// values and result record of team 0, the hail menus, and the name of its one map.
#include "Saga10Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryBTables.h"

using namespace nSaga10;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFFFF, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0x10000, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 64, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "WD",
    "AI", "--", "WD",
    "HI", "WD", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'M', 14}};

// The captain opens at level 0 (nothing offered) until the player comes close: HAIL leads to level
// 2, STALL to level 3, the last STALL and SURRENDER close the menu.
const nStory::tHailRow kCaptainHail[] = {
    // level, next level, label, reply, last reply, mode
    {1, 2, 6, 10, -1, kTextReport},
    {1, 0, 7, 11, -1, kTextReport},
    {2, 3, 8, 12, -1, kTextReport},
    {2, 0, 7, 11, -1, kTextReport},
    {3, 0, 8, 13, -1, kTextReport},
    {3, 0, 7, 11, -1, kTextReport},
};
// The escorts do not answer, and keep offering the hail.
const nStory::tHailRow kEscortHail[] = {{5, -1, 9, 14, -1, kTextReport}};
// Each ally answers one hail with one of four remarks.
const nStory::tHailRow kAllyHail[] = {{4, 0, 6, 15, 18, kTextReport}};

const nStoryB::tHailMenu kMenus[kShipRoles] = {
    {kCaptainHail, 6, 0},
    {kEscortHail, 1, 5},
    {kAllyHail, 1, 4},
};

}  // namespace

extern const nStoryB::tStoryBTables kStoryBTables = {
    {nStory::eSpecForm::kStory, 4095, 63, 1, kTeams, 3, kRelations, kLetters, 2},
    19,
    {100, 100, 0, 0, 0},
    // reward 300, next mission Saga12, no awards
    {true, 300, "Saga12", 0, -1, false, 0},
    3,
    nStory::kNoText,
    {0, 0},
    false,
    kMenus,
    kShipRoles,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga10 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
