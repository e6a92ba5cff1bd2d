// Extra01's tables: five team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Extra01Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nExtra01;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 1, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 256, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"Pirate Team", 0, 1.0f, 256, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "FI", "WD", "FI", "WD",
    "FI", "--", "FI", "FI", "FI",
    "WD", "FI", "--", "FI", "WD",
    "FI", "FI", "FI", "--", "FI",
    "WD", "FI", "WD", "FI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 14}, {'I', 15}, {'J', 8}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {42, 42, 42}},
    {3, 3, kSupership, {32, 33, 34}},
    {4, 7, kPirates, {27, 28, 29}},
    {8, 8, kPlanet, {36, 37, 38}},
};

// Every ship of the mission answers a hail with static only.
const nStory::tHailRow kHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, -1, 10, 11, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {24, kHail, 1, 0},                 // tEnemyShip, the gangster supership
    {23, kHail, 1, 0},                 // tPirateShip
    {25, kHail, 1, 0},                 // tOlvanPlanet
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kBonus,
    0,
    kTeams,
    5,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    12,
    nStory::ePlayerShips::kFromDesignTexts,
    {18, 19, 20},
    // a bonus mission: no result record
    {false, 0, "", 0, 0, false, 0},
    kRoles,
    kShipRoles,
    // team 0 must be the player team, and a target's owner must exist
    true, true,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Extra01 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
