// Saga04's tables: five team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "Saga04Data.h"
#include "StoryTables.h"

using namespace nSaga04;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0xFFFF, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 0x10, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 0x20000, 0x60000, nStory::kNoText},
    {"NPC 2 Team", 0, 1.0f, 0x20000, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "WD", "HD", "HD",
    "FI", "--", "FI", "FI", "FI",
    "WD", "FI", "--", "HD", "HD",
    "HD", "FI", "HD", "--", "AI",
    "HD", "FI", "HD", "AI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 14}, {'I', 14}, {'J', 18},
                                       {'K', 18}, {'L', 18}, {'M', 18}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {38, 38, 38}},
    {3, 8, kGuards, {30, 31, 32}},
    {9, 9, kGlimmerwing, {34, nStory::kNoText, nStory::kNoText}},
    {10, 12, kMonsters, {26, 27, 28}},
};

// Refusals at level 0 while the guards remain; the working "Brainwash" at level 1.
const nStory::tHailRow kGlimmerwingHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, -1, 10, 12, 14, kTextReport},
    {1, 2, 11, 15, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {22, nullptr, 0, 0},           // tEnemyShip, the guards
    {23, kGlimmerwingHail, 2, 0},  // tGlimmerwing
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    256,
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
    // reward 300, next Saga11; award bits 512 at level 0 with a bonus
    {true, 300, "Saga11", 512, 0, true, 0},
    kRoles,
    kShipRoles,
    // team 0 must be the player team; a target's owner is not looked up
    true, false,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga04 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
