// Extra03's tables: five team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Extra03Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nExtra03;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 1, 0x60000, 0},
    {"Player NPC Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 256, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"Guard Team", 0, 1.0f, 256, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "FI", "WD", "FI", "HD",
    "FI", "--", "FI", "FI", "FI",
    "WD", "FI", "--", "FI", "AI",
    "FI", "FI", "FI", "--", "FI",
    "HD", "FI", "AI", "FI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 14}, {'I', 14}, {'J', 0}, {'K', 15}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 0, kPlayerShip, {43, 43, 43}},
    {1, 2, kPirates, {28, 29, 30}},
    {3, 3, kSpacedock, {33, 34, 35}},
    {4, 4, kGuardShip, {37, 38, 39}},
};

// The pirates answer once; then no pirate offers anything.
const nStory::tHailRow kPirateHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, 1, 10, 13, -1, kTextReport},
};
// The guard warns the player off; hurt to half, he surrenders. Either answer closes his menu.
const nStory::tHailRow kGuardHail[] = {
    {0, 2, 11, 14, -1, kTextReport},
    {1, 2, 12, 15, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {24, kPirateHail, 1, 0},  // tEnemyShip
    {25, nullptr, 0, 0},      // tSpacedock
    {26, kGuardHail, 2, 0},   // tGuardShip
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kBonusByName,
    0,
    kTeams,
    5,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    16,
    nStory::ePlayerShips::kFromDesignTexts,
    {22, nStory::kNoText, nStory::kNoText},
    // a bonus mission: no result record
    {false, 0, "", 0, 0, false, 0},
    kRoles,
    kShipRoles,
    // team 0 must be the player team, and a target's owner must exist
    true, true,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Extra03 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
