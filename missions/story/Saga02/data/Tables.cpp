// Saga02's tables: six team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Saga02Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nSaga02;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Convoy Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"Colony Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "WD", "FI", "WX", "FI",
    "AI", "--", "WD", "FI", "WX", "FI",
    "WD", "WD", "--", "FI", "AI", "AI",
    "FI", "FI", "FI", "--", "FI", "FI",
    "HI", "HI", "AI", "FI", "--", "AI",
    "FI", "FI", "AI", "FI", "AI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 18}, {'I', 14}, {'J', 8}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {34, 34, 34}},
    {3, 4, kEscorts, {20, 21, 22}},
    {5, 8, kFreighters, {24, 25, 26}},
    {9, 9, kColony, {28, 29, 30}},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {16, nullptr, 0, 0},               // tEnemyShip
    {17, nullptr, 0, 0},               // tConvoy
    {18, nullptr, 0, 0},               // tColony
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    8,
    kTeams,
    6,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    10,
    nStory::ePlayerShips::kFromRecordsWithName,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    // reward 300, Saga03 next, no awards
    {true, 300, "Saga03", 0, -1, false, 0},
    kRoles,
    kShipRoles,
    // team 0 need only exist, and a target's owner is not looked up
    false, false,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga02 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
