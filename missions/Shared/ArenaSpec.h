// The mission-spec values every arena mission fills the same way: its name, description and team
// note from texts 0, 1 and 3, a handful of numbers, and its team specs from a table.
#pragma once

#include <cstdint>
#include <typeinfo>

class tMapCatalogue;
class tMissionSpec;
class tScript;

namespace nArena {

// One team spec, in the columns of the team-spec table: name, team index, value, flag, player
// count, second value, race mask, team flags, class, side (-1: the players choose), title.
struct tArenaTeamSpec {
    const char* fName;
    std::int32_t fIndex;
    float fValue;
    bool fFlag;
    std::int32_t fPlayerCount;
    float fSecondValue;
    std::int32_t fRaceMask;
    std::int32_t fTeamFlags;
    const std::type_info* fClass;
    std::int32_t fSide;
    const char* fTitle;
};

// The spec record's numbers of an arena mission, and the text of its team note (-1: none).
struct tArenaSpec {
    std::int32_t fCategory;
    std::int32_t fRaceMask;
    std::int32_t fMaxCustomShips;
    std::int32_t fSetupValue;
    std::int32_t fHostFlags;
    std::int32_t fExtraFlags;
    std::int32_t fTeamNote = 3;
};

constexpr std::int32_t kArenaRaceMask = 0x3DFFFF;
constexpr std::int32_t kArenaTeamFlags = 0x60000;
constexpr const char* kArenaTeamTitle = "Mystery?";

// "Team n" (n = index + 1) of the free-for-all missions: race mask 0x3dffff, team flags 0x60000,
// side chosen by the players, title "Mystery?".
tArenaTeamSpec mFreeForAllTeamSpec(std::int32_t index, float value, bool flag,
                                   const std::type_info& teamClass, std::int32_t raceMask = kArenaRaceMask);

// The specs "Team 1" to "Team n" of indexes 0..n-1 as mFreeForAllTeamSpec gives them, into teams.
void mSetFreeForAllTeamSpecs(tArenaTeamSpec* teams, std::int32_t count, float value, bool flag,
                             const std::type_info& teamClass, std::int32_t raceMask = kArenaRaceMask);

// Texts 0 and 1 as name and description, the team note's text, the numbers, then the team specs.
void mFillArenaSpec(tScript& mission, tMissionSpec& spec, const tArenaSpec& values,
                    const tArenaTeamSpec* teams, std::int32_t teamCount);
// The team specs alone, in order.
void mAddArenaTeamSpecs(tScript& mission, tMissionSpec& spec, const tArenaTeamSpec* teams,
                        std::int32_t teamCount);

// The start letters first..last get the arena missions' catalogue number 16.
constexpr std::int32_t kStartLetterValue = 16;
void mSetStartLetters(tMapCatalogue& catalogue, char first, char last);

}  // namespace nArena
