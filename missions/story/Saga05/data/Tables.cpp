// Saga05's tables: five team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Saga05Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nSaga05;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 0x20, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Royal Team", 0, 1.0f, 0x20, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "HD", "AI", "WX",
    "AI", "--", "AI", "AI", "AI",
    "WD", "AI", "--", "AI", "AI",
    "AI", "AI", "AI", "--", "AI",
    "HD", "AI", "AI", "AI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 14}, {'I', 18}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {36, 36, 36}},
    {3, 5, kEscorts, {26, 27, 28}},
    {6, 6, kLiner, {30, 31, 32}},
};

// The liner refuses to disengage until it is captured; then it disengages once.
const nStory::tHailRow kLinerHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, -1, 11, 13, -1, kTextReport},
    {1, 2, 10, 12, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {20, nullptr, 0, 0},               // tEnemyShip
    {21, kLinerHail, 2, 0},            // tLuxuryLiner
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    4095,
    kTeams,
    5,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    14,
    nStory::ePlayerShips::kFromRecordsWithName,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    // reward 300, Saga02 next, no awards
    {true, 300, "Saga02", 0, -1, false, 0},
    kRoles,
    kShipRoles,
    // team 0 need only exist, and a target's owner is not looked up
    false, false,
    63,
    // every player ship follows the transfer event (the princess moving between ships)
    0x10000,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga05 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
