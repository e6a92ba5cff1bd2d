// The timed battle's mission class.
#include "Arena05Mission.h"

#include "Arena05Teams.h"
#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena05;
}

void tArena05::mFillMissionSpec(tMissionSpec& spec)
{
    nArena::tArenaTeamSpec teams[6];
    for (std::int32_t t = 0; t < 6; ++t) {
        teams[t] = nArena::mFreeForAllTeamSpec(t, 0.0f, t == 0, typeid(tCommonTeam));
    }
    nArena::mFillArenaSpec(*this, spec, {5, nArena::kArenaRaceMask, 3, 1, 288, 16}, teams, 6);
}

void tArena05::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}

tLocationMask tArena05::mGetLocationMask(std::int32_t variant)
{
    return variant == 0 ? tLocationMask(63, 7, 1) : tScript::mGetLocationMask(variant);
}
