// The mission-spec values every arena mission fills the same way: its name, description and team
// note from texts 0, 1 and 3, the numbers it gives under the record's names, and its team specs.
#pragma once

#include "Script/Script.h"
#include "Spec/MissionSpec.h"

#include <cstdint>
#include <typeinfo>

class tMapCatalogue;

namespace nArena {

constexpr std::int32_t kArenaRaceMask = 0x3DFFFF;
// The side mask of the arena missions' team specs.
constexpr std::int32_t kArenaSideMask = 0x60000;
constexpr const char* kArenaTeamTitle = "Mystery?";
// A team spec's spare value in the arena missions: the side its players stand on, -1 when they
// choose it.
constexpr std::int32_t kPlayersChooseSide = -1;

// "Team n" (n = index + 1) of the free-for-all missions: one player, the arena side mask, side
// chosen by the players, title "Mystery?"; the factor, playable flag, class and race mask as
// `shared` gives them.
tTeamSpecValues mFreeForAllTeamSpec(std::int32_t index, const tTeamSpecValues& shared);

// A computer team: playable, no players of its own, extra value 1, the arena side mask, title
// "Mystery?", standing on `side`.
tTeamSpecValues mComputerTeamSpec(const char* name, std::int32_t index, const std::type_info& teamClass,
                                  std::int32_t raceMask, std::int32_t side);

// The specs "Team 1" to "Team n" of indexes 0..n-1 as mFreeForAllTeamSpec gives them, into teams.
void mSetFreeForAllTeamSpecs(tTeamSpecValues* teams, std::int32_t count, const tTeamSpecValues& shared);

// The specs "Team 1" to "Team n" of a battle by sides: factor 0, the first team alone playable,
// class `teamClass` and the arena races.
void mSetBySideTeamSpecs(tTeamSpecValues* teams, std::int32_t count, const std::type_info& teamClass);

// Fills the record from `values` (texts 0 and 1 as name and description and text 3 as the team
// note, unless the values give their own: an empty note for none), then adds the team specs.
void mFillArenaSpec(tScript& mission, tMissionSpec& spec, tMissionSpecValues values,
                    const tTeamSpecValues* teams, std::int32_t teamCount);
// The team specs alone, in order.
void mAddArenaTeamSpecs(tScript& mission, tMissionSpec& spec, const tTeamSpecValues* teams,
                        std::int32_t teamCount);

// The values most arena missions share, which each mission changes where it differs: a multiplayer
// mission of the arena races, spec flags 288.
constexpr tMissionSpecValues kArenaSpec = {
    .fMissionKind = kMissionKindMultiplayer, .fRaceMask = kArenaRaceMask, .fSpecFlags = 288};

// The start letters first..last get the arena missions' catalogue number 16.
constexpr std::int32_t kStartLetterValue = 16;
void mSetStartLetters(tMapCatalogue& catalogue, char first, char last);

}  // namespace nArena
