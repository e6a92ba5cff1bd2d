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
    nArena::tArenaTeamSpec teams[5];
    for (std::int32_t t = 0; t < 4; ++t) {
        teams[t] = nArena::mFreeForAllTeamSpec(t, 0.0f, t == 0, typeid(tCommonTeam));
    }
    teams[4] = {"Team 5",
                4,
                1.0f,
                true,
                0,
                1.0f,
                nArena::kArenaRaceMask,
                nArena::kArenaTeamFlags,
                &typeid(tScanObjectTeam),
                4,
                nArena::kArenaTeamTitle};
    nArena::mFillArenaSpec(*this, spec, {5, nArena::kArenaRaceMask, 3, 501, 2052, 16}, teams, 5);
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
