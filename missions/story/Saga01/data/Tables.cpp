// Saga01's tables: six team specs, the relation matrix, the map letters, the ship-slot table and
// the values of the player team, and the name of its one map.
#include "Groups.h"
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
};

// The one map, named after the mission.
extern const char* const kMapVariantNames[] = {"Saga01 Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
