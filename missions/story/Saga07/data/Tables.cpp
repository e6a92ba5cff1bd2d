// Saga07's tables: five team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Saga07Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nSaga07;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 0x20, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Slave Team", 0, 1.0f, 0x20, 0x60000, nStory::kNoText},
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
    {0, 2, kPlayerShips, {38, 38, 38}},
    {3, 5, kEscorts, {28, 29, 30}},
    {6, 6, kSlaveShip, {32, 33, 34}},
};

// The escorts refuse to surrender once, and then no escort offers anything.
const nStory::tHailRow kEscortHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, 1, 12, 15, -1, kTextReport},
};
// The slave ship refuses to disengage until it is captured; then its officer agrees, once.
const nStory::tHailRow kSlaveHail[] = {
    {0, -1, 11, 14, -1, kTextReport},
    {1, 2, 10, 13, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {22, kEscortHail, 1, 0},  // tEnemyShip
    {23, kSlaveHail, 2, 0},   // tSlaveShip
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
    16,
    nStory::ePlayerShips::kFromRecordsWithName,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    // reward 300, Saga01 next, 2048 for a level 0
    {true, 300, "Saga01", 2048, 0, false, 0},
    kRoles,
    kShipRoles,
    // team 0 need only exist, and a target's owner is not looked up
    false, false,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga07 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
