// The puck game's description: six teams whose players choose a side, a computer team a side,
// the two starbase teams and the puck's team, and the letters of starts, starbases and the puck.
#include "Arena02Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena02;
}

namespace {

constexpr std::int32_t kPlayerTeams = 6;
constexpr std::int32_t kTeamCount = 11;
constexpr std::int32_t kSideBStartValue = 14;
constexpr std::int32_t kBaseAValue = 13;
constexpr std::int32_t kBaseBValue = 12;
constexpr std::int32_t kPuckValue = 18;
constexpr std::int32_t kSides = 5;

}  // namespace

void tArena02::mFillMissionSpec(tMissionSpec& spec)
{
    // Every player's spec names side A's class; the side of the team's record picks its class.
    tTeamSpecValues teams[kTeamCount];
    nArena::mSetFreeForAllTeamSpecs(teams, kPlayerTeams,
                                    {.fTeamRaceMask = nArena::kArenaRaceMask, .fClass = &typeid(tTeam1)});
    teams[6] =
        nArena::mComputerTeamSpec("AI Team 1", 6, typeid(tTeam1), nArena::kArenaRaceMask, nPuck::kSideA);
    teams[7] = nArena::mComputerTeamSpec("AI Team 2", 7, typeid(tTeam2), 3, nPuck::kSideB);
    teams[8] = nArena::mComputerTeamSpec("Team 1 Starbase", 8, typeid(tStarbaseTeam), nArena::kArenaRaceMask,
                                         nPuck::kBaseSideA);
    teams[9] = nArena::mComputerTeamSpec("Team 2 Starbase", 9, typeid(tStarbaseTeam), nArena::kArenaRaceMask,
                                         nPuck::kBaseSideB);
    teams[10] =
        nArena::mComputerTeamSpec("Puck", 10, typeid(tPuckTeam), nArena::kArenaRaceMask, nPuck::kPuckSide);
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fNumber1 = 1;
    values.fSpecValue = 481;
    values.fSpecCode = 16;
    nArena::mFillArenaSpec(*this, spec, values, teams, kTeamCount);
}

void tArena02::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
    catalogue.fCatalogueValues['M'] = kBaseAValue;
    for (char letter = 'T'; letter <= 'Y'; ++letter) {
        catalogue.fCatalogueValues[letter] = kSideBStartValue;
    }
    catalogue.fCatalogueValues['Z'] = kBaseBValue;
    catalogue.fCatalogueValues['Q'] = kPuckValue;
}

nArena::tSideRelations tArena02::mSideRelations() const
{
    // Row: the side of the first team; column: the second's. Sides A, B, A's starbase, B's
    // starbase, the puck.
    static const char* const kCodes[kSides * kSides] = {
        "AI", "WD", "AI", "FI", "FI",  //
        "WD", "AI", "FI", "AI", "FI",  //
        "AI", "FI", "AI", "FI", "FI",  //
        "FI", "AI", "FI", "AI", "FI",  //
        "AI", "AI", "AI", "AI", "AI",  //
    };
    return {kCodes, kSides};
}
