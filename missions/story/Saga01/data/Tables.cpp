// Saga01's tables: six team specs, the relation matrix, the map letters, the ship-slot table, the
// values of the player team and the ship roles, and the name of its one map.
#include "Saga01Data.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "StoryTables.h"

using namespace nSaga01;

MISSION_DATA_BEGIN

namespace {

const nStory::tTeamRow kTeams[] = {
    // name, count, second weight, race mask, flags, title text
    {"Player Team", 2, 0.0f, 0xFF00, 0x60000, 2},
    {"Player NPC Team", 0, 1.0f, 0xBF, 0x70000, nStory::kNoText},
    {"Enemy Team", 0, 1.0f, 64, 0x60000, nStory::kNoText},
    {"NPC 1 Team", 0, 1.0f, 64, 0x60000, nStory::kNoText},
    {"Pirate Team", 0, 1.0f, 0xFF00, 0x60000, nStory::kNoText},
    {"Defender Team", 0, 1.0f, 64, 0x60000, nStory::kNoText},
};

const char* const kRelations[] = {
    "--", "AI", "WD", "WD", "AI", "WD",
    "AI", "--", "WD", "HD", "AI", "WD",
    "WD", "WD", "--", "AI", "WD", "AI",
    "HD", "HD", "AI", "--", "HD", "AI",
    "AI", "AI", "WD", "HD", "--", "WD",
    "WD", "WD", "AI", "AI", "AI", "--",
};

const nStory::tMapLetter kLetters[] = {
    {'G', 16}, {'H', 15}, {'I', 15}, {'J', 15}, {'K', 14}, {'L', 14},
    {'M', 12}, {'N', 14}, {'O', 14}, {'P', 14}, {'Q', 14},
};

const nStory::tSlotRow kSlots[] = {
    // slots, group, report when destroyed, captured, disengaged
    {0, 2, kPlayerShips, {52, 52, 52}},
    {3, 5, kAllies, {30, 31, 32}},
    {6, 11, kFellowPirates, {34, 35, 36}},
    {12, 17, kFighters, {38, 39, 40}},
    {18, 18, kStarbase, {42, 43, 44}},
    {19, 24, kFreighters, {46, 47, nStory::kNoText}},
};

// The allied and fellow pirate ships answer a first hail with one of three replies, a second with
// silence, and then offer nothing more.
const nStory::tHailRow kHail[] = {
    // level, next level, label, reply, last reply, mode
    {0, 1, 10, 12, 14, kTextReport},
    {1, -1, 11, 15, -1, kTextReport},
};

const nStory::tShipRole kRoles[kShipRoles] = {
    // remark, hail menu, start level
    {22, kHail, 2, 0},                 // tAllianceShip
    {25, kHail, 2, 0},                 // tPirateShip
    {23, nullptr, 0, 0},               // tBase
    {24, nullptr, 0, 0},               // tNPCShip
    {26, nullptr, 0, 0},               // tDefenderShip
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    1024,
    kTeams,
    6,
    kRelations,
    kLetters,
    sizeof(kLetters) / sizeof(kLetters[0]),
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    16,
    nStory::ePlayerShips::kFromRecords,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    // the last mission of the chain: reward -1, no next mission, 256 for a level 0 or 1
    {true, -1, "", 256, 1, false, 2},
    kRoles,
    kShipRoles,
    // team 0 need only exist, and a target's owner is not looked up
    false, false,
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga01 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
