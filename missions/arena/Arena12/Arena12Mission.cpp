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
    tTeamSpecValues teams[6];
    for (std::int32_t t = 0; t < 6; ++t) {
        teams[t] = nArena::mFreeForAllTeamSpec(t, {.fFactor = 0.0f,
                                                   .fPlayable = t == 0,
                                                   .fTeamRaceMask = nArena::kArenaRaceMask,
                                                   .fClass = &typeid(tCommonTeam)});
    }
    nArena::mFillArenaSpec(
        *this, spec,
        {.fMissionKind = kMissionKindMultiplayer, .fRaceMask = nArena::kArenaRaceMask, .fSpecFlags = 288, .fSpecCode = 16},
        teams, 6);
}

void tArena12::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
