// The random-class battle's description.
#include "Arena12Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena12;
}

void tArena12::mFillMissionSpec(tMissionSpec& spec)
{
    nArena::tArenaTeamSpec teams[6];
    for (std::int32_t t = 0; t < 6; ++t) {
        teams[t] = nArena::mFreeForAllTeamSpec(t, 0.0f, t == 0, typeid(tCommonTeam));
    }
    nArena::mFillArenaSpec(*this, spec, {5, nArena::kArenaRaceMask, 0, 0, 288, 16}, teams, 6);
}

void tArena12::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
