// The ship ladder's description.
#include "Arena07Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

// Creates the ship ladder's mission object, null when memory runs out, and describes six
// free-for-all teams that share one race mask and one team class.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena07Mission;
}

void tArena07Mission::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[6];
    nArena::mSetFreeForAllTeamSpecs(
        teams, 6, {.fTeamRaceMask = nArena::kArenaRaceMask, .fClass = &typeid(tCommonTeam)});
    // This is a copy, so the shared kArenaSpec keeps its own code.
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fSpecCode = 16;
    nArena::mFillArenaSpec(*this, spec, values, teams, 6);
}

void tArena07Mission::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
