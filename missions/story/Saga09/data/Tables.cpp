// Saga09's tables: four team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Saga09Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nSaga09;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0xFF00, 0x10000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 0xFF00, 0x70000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 0xFF00, 0x40000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "WD", "NI",
    "AI", "--", "HD", "NI",
    "HD", "WD", "--", "NI",
    "NI", "NI", "NI", "--",
};

const nStory::tMapLetter kLetters[] = {{'G', 16}, {'H', 14}, {'I', 18}, {'J', 15}, {'K', 15}, {'L', 15}};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {nStory::kNoText, nStory::kNoText, nStory::kNoText}},
    {3, 3, kRival, {36, 37, 38}},
    {4, 4, kBait, {40, 41, 42}},
    {5, 9, kCivilians, {44, 45, nStory::kNoText}},
};

// The rival takes taunts; from 25 per cent damage he can be told who set the trap, once.
const nStory::tHailRow kRivalHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, -1, 10, 14, 17, kTextReport},
    {1, 0, 11, 18, 19, kTextReport},
    {1, -1, 10, 14, 17, kTextReport},
};
// A civilian answers questions; asked three times it answers twice more crossly, then no more.
const nStory::tHailRow kCivilianHail[] = {
    {0, -1, 12, 20, 23, kTextReport},
    {1, 2, 13, 24, 25, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {32, nullptr, 0, 0},        // tBait
    {33, kRivalHail, 3, 0},     // tRivalPirateShip
    {34, kCivilianHail, 2, 0},  // tNPCShip
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    1,
    kTeams,
    4,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    26,
    nStory::ePlayerShips::kFromRecordsWithName,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    // reward 300, Saga06 next, 64 for a level 0 or 1
    {true, 300, "Saga06", 64, 1, false, 0},
    kRoles,
    kShipRoles,
    // team 0 need only exist, and a target's owner is not looked up
    false, false,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga09 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
