// Saga03's tables: six team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Saga03Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nSaga03;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 0xFF00, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 0x80, 0x60000, nStory::kNoText},
    {"NPC 2 Team", 0, 1.0f, 0x80, 0x60000, nStory::kNoText},
    {"NPC Base Team", 0, 1.0f, 0x80, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "FI", "WD", "NI", "NI", "NI",
    "FI", "--", "FI", "FI", "FI", "FI",
    "HD", "FI", "--", "FI", "FI", "FI",
    "FI", "FI", "FI", "--", "AI", "AI",
    "FI", "FI", "FI", "AI", "--", "AI",
    "FI", "FI", "FI", "AI", "AI", "--",
};

const nStory::tMapLetter kLetters[] = {
    {'G', 16}, {'H', 14}, {'I', 12}, {'J', 14}, {'K', 14}, {'L', 14}, {'M', 14}, {'N', 14}, {'O', 14}, {'P', 14},
};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {37, 37, 37}},
    {3, 3, kLegend, {31, 32, 33}},
    {4, 15, kMiningShips, {23, 24, 25}},
    {16, 16, kMiningBase, {27, 28, 29}},
};

// The legend can be challenged once: its menu then moves to a level without entries.
const nStory::tHailRow kLegendHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, 1, 10, 11, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {18, kLegendHail, 1, 0},           // tLegendShip
    {19, nullptr, 0, 0},               // tNPCShip, tNPC2Ship
    {20, nullptr, 0, 0},               // tNPCBase
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    512,
    kTeams,
    6,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    12,
    nStory::ePlayerShips::kFromRecordsWithName,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    // reward 300, Saga07 next, 1024 for a level 0 with a bonus
    {true, 300, "Saga07", 1024, 0, true, 0},
    kRoles,
    kShipRoles,
    // team 0 need only exist, and a target's owner is not looked up
    false, false,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga03 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
