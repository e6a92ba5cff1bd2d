// The communication-posts arena's mission class.
#include "Arena04Mission.h"

#include "Arena04Posts.h"
#include "Arena04Teams.h"
#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Team/TeamRoster.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena04;
}

void tArena04::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[5];
    nArena::mSetBySideTeamSpecs(teams, 4, typeid(tCommonTeam));
    // The posts' team, on side 4.
    teams[4] = nArena::mComputerTeamSpec("Team 5", 4, typeid(tScanObjectTeam), nArena::kArenaRaceMask, 4);
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fNumber1 = 3;
    values.fSpecValue = 501;
    values.fSpecFlags = 2052;
    values.fSpecCode = 16;
    nArena::mFillArenaSpec(*this, spec, values, teams, 5);
}

void tArena04::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'I', 'L');
}

tLocationMask tArena04::mGetLocationMask(std::int32_t variant)
{
    return variant == 0 ? tLocationMask(63, 7, 1) : tScript::mGetLocationMask(variant);
}

void tArena04::mStartMission()
{
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    // Each player "AI" to itself, "WD" to the other players and "FI" to the posts; the posts "FI" to
    // every player and "AI" to themselves.
    static constexpr std::int32_t kTeams[5] = {0, 1, 2, 3, 4};
    const char* codes[25];
    for (std::int32_t i = 0; i < 5; ++i) {
        for (std::int32_t j = 0; j < 5; ++j) {
            codes[i * 5 + j] = i == j ? "AI" : (i == 4 || j == 4) ? "FI" : "WD";
        }
    }
    fRoster->mLoadRelations(kTeams, codes, 5);
}
