// Saga06's tables: five team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Saga06Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nSaga06;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text, first weight
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2, 1.0f},
    {"Player NPC Team", 0, 1.0f, 0xFF00, 0x10000, nStory::kNoText, 1.0f},
    {"Enemy Team", 0, 1.0f, 0x40, 0x60000, nStory::kNoText, 1.0f},
    {"NPC 1 Team", 0, 0.0f, 0xFFFF, 0x60000, nStory::kNoText, 0.0f},
    {"Enemy Base Team", 0, 1.0f, 0x40, 0x60000, nStory::kNoText, 1.0f},
};

const char* const kRelations[] = {
    "--", "AI", "WD", "FI", "WD",
    "AI", "--", "WD", "FI", "WD",
    "WD", "WD", "--", "FI", "AI",
    "FI", "FI", "FI", "--", "FI",
    "WD", "WD", "AI", "FI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 15}, {'I', 12}, {'J', 14}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {39, 39, 39}},
    {3, 5, kAllies, {25, 26, 27}},
    {6, 8, kEscorts, {29, 30, 31}},
    {9, 9, kBaseStation, {33, 34, 35}},
};

// An ally greets a hail with one of two replies; once hit, it takes the order to attack the base.
const nStory::tHailRow kAllyHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, 2, 10, 12, 13, kTextReport},
    {1, 2, 11, 14, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {21, kAllyHail, 2, 0},             // tPlayerNPCShip
    {22, nullptr, 0, 0},               // tEnemyShip
    {23, nullptr, 0, 0},               // tEnemyBase
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    1024,
    kTeams,
    5,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    15,
    nStory::ePlayerShips::kFromRecordsWithName,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    // reward 300, Saga05 next, 128 for a level 0 or 1
    {true, 300, "Saga05", 128, 1, false, 0},
    kRoles,
    kShipRoles,
    // team 0 need only exist, and a target's owner is not looked up
    false, false,
    // the location spec (1, 1024, 1984)
    1984,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga06 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
