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

// A computer team's spec: index, side, class and race mask.
tTeamSpecValues mComputerSpec(const char* name, std::int32_t index, std::int32_t side,
                              const std::type_info& teamClass, std::int32_t raceMask)
{
    return {.fTeamName = name,
            .fTeamIndex = index,
            .fPlayable = true,
            .fTeamExtraValue = 1.0f,
            .fTeamRaceMask = raceMask,
            .fSideMask = nArena::kArenaSideMask,
            .fClass = &teamClass,
            .fSpareValue = side,
            .fTitleText = nArena::kArenaTeamTitle};
}

}  // namespace

void tArena02::mFillMissionSpec(tMissionSpec& spec)
{
    // Every player's spec names side A's class; the side of the team's record picks its class.
    tTeamSpecValues teams[kTeamCount];
    nArena::mSetFreeForAllTeamSpecs(teams, kPlayerTeams,
                                    {.fTeamRaceMask = nArena::kArenaRaceMask, .fClass = &typeid(tTeam1)});
    teams[6] = mComputerSpec("AI Team 1", 6, nPuck::kSideA, typeid(tTeam1), nArena::kArenaRaceMask);
    teams[7] = mComputerSpec("AI Team 2", 7, nPuck::kSideB, typeid(tTeam2), 3);
    teams[8] =
        mComputerSpec("Team 1 Starbase", 8, nPuck::kBaseSideA, typeid(tStarbaseTeam), nArena::kArenaRaceMask);
    teams[9] =
        mComputerSpec("Team 2 Starbase", 9, nPuck::kBaseSideB, typeid(tStarbaseTeam), nArena::kArenaRaceMask);
    teams[10] = mComputerSpec("Puck", 10, nPuck::kPuckSide, typeid(tPuckTeam), nArena::kArenaRaceMask);
    nArena::mFillArenaSpec(*this, spec,
                           {.fMissionKind = kMissionKindMultiplayer,
                            .fRaceMask = nArena::kArenaRaceMask,
                            .fNumber1 = 1,
                            .fSpecValue = 481,
                            .fSpecFlags = 288,
                            .fSpecCode = 16},
                           teams, kTeamCount);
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
