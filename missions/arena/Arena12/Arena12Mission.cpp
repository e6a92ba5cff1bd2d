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
    nArena::mSetBySideTeamSpecs(teams, 6, typeid(tCommonTeam));
    nArena::mFillArenaSpec(*this, spec,
                           {.fMissionKind = kMissionKindMultiplayer,
                            .fRaceMask = nArena::kArenaRaceMask,
                            .fSpecFlags = 288,
                            .fSpecCode = 16},
                           teams, 6);
}

void tArena12::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
