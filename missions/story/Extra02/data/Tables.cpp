// Extra02's tables: four team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Extra02Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nExtra02;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 1, 0x60000, 0},
    {"Player NPC Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 256, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 1, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "HD", "FI",
    "AI", "--", "HD", "FI",
    "HD", "HD", "--", "FI",
    "FI", "FI", "FI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 0}, {'I', 0}, {'J', 0}, {'K', 8}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 0, kPlayerShip, {47, 47, 47}},
    {1, 1, kGangster, {32, 33, 34}},
    {2, 3, kZDBShips, {36, 37, 38}},
    {4, 4, kPlanet, {41, 42, 43}},
};

// The gangsters answer from level 0, which the damage rule opens.
const nStory::tHailRow kGangsterHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, 1, 11, 15, -1, kTextReport},
};
// The ZDB refuse to pay, then ask for help; level 2 holds nothing.
const nStory::tHailRow kZDBHail[] = {
    {0, 1, 12, 16, -1, kTextReport},
    {1, 2, 13, 17, -1, kTextReport},
};
// The planet answers from level 0, which its timer opens 42 seconds after the start.
const nStory::tHailRow kPlanetHail[] = {
    {0, 1, 10, 14, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {29, kGangsterHail, 1, 1},  // tGangsterShip
    {30, kZDBHail, 2, 2},       // tZDBShip: level 0 for the first one after the gangster's loss
    {28, kPlanetHail, 1, 1},    // tOlvanPlanet
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kBonusByName,
    0,
    kTeams,
    4,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    18,
    nStory::ePlayerShips::kFromDesignTexts,
    {24, nStory::kNoText, nStory::kNoText},
    // a bonus mission: no result record
    {false, 0, "", 0, 0, false, 0},
    kRoles,
    kShipRoles,
    // team 0 must be the player team, and a target's owner must exist
    true, true,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Extra02 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
