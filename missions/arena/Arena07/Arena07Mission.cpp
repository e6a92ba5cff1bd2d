// The ship ladder's description.
#include "Arena07Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena07Mission;
}

void tArena07Mission::mFillMissionSpec(tMissionSpec& spec)
{
    nArena::tArenaTeamSpec teams[6];
    for (std::int32_t t = 0; t < 6; ++t) {
        teams[t] = nArena::mFreeForAllTeamSpec(t, 1.0f, false, typeid(tCommonTeam));
    }
    nArena::mFillArenaSpec(*this, spec, {5, nArena::kArenaRaceMask, 0, 0, 288, 16}, teams, 6);
}

void tArena07Mission::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
