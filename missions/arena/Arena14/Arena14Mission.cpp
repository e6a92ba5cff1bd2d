// The team assault's description: four teams whose players choose a side, the Defense Team and
// the Attack Team with their starbases, and the letters of starts, starbases and replacements.
#include "Arena14Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena14;
}

namespace {

constexpr std::int32_t kPlayerTeams = 4;
constexpr std::int32_t kAttackStarbaseValue = 13;
constexpr std::int32_t kDefendStartValue = 14;
constexpr std::int32_t kStarbaseValue = 12;

}  // namespace

void tArena14::mFillMissionSpec(tMissionSpec& spec)
{
    // Every spec names the attackers' class; the side of the team's record picks its class.
    nArena::tArenaTeamSpec teams[kPlayerTeams + 2];
    nArena::mSetFreeForAllTeamSpecs(teams, kPlayerTeams, 1.0f, false, typeid(tAttackTeam));
    teams[kPlayerTeams] = {"Defense Team",
                           4,
                           1.0f,
                           true,
                           0,
                           1.0f,
                           nArena::kArenaRaceMask,
                           nArena::kArenaTeamFlags,
                           &typeid(tAttackTeam),
                           nAssault::kDefendSide,
                           nArena::kArenaTeamTitle};
    teams[kPlayerTeams + 1] = {"Attack Team",
                               5,
                               1.0f,
                               true,
                               0,
                               1.0f,
                               nArena::kArenaRaceMask,
                               nArena::kArenaTeamFlags,
                               &typeid(tAttackTeam),
                               nAssault::kAttackSide,
                               nArena::kArenaTeamTitle};
    nArena::mFillArenaSpec(*this, spec, {5, nArena::kArenaRaceMask, 3, 485, 528, 16}, teams,
                           kPlayerTeams + 2);
}

void tArena14::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
    catalogue.fCatalogueValues['M'] = kAttackStarbaseValue;
    for (char letter = 'T'; letter <= 'Y'; ++letter) {
        catalogue.fCatalogueValues[letter] = kDefendStartValue;
    }
    catalogue.fCatalogueValues['Z'] = kStarbaseValue;
}
