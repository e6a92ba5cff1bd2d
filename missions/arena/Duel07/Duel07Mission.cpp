// The free-for-all skirmish's description: spec record, six team specs, start letters and masks.
#include "Duel07Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel07;
}

void tDuel07::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[6];
    nArena::mSetBySideTeamSpecs(teams, 6, typeid(tCommonTeam));
    nArena::mFillArenaSpec(*this, spec,
                           {.fMissionKind = kMissionKindSkirmish,
                            .fRaceMask = nArena::kArenaRaceMask,
                            .fNumber1 = 3,
                            .fSpecValue = 1,
                            .fSpecFlags = 288},
                           teams, 6);
}

void tDuel07::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}

tLocationMask tDuel07::mGetLocationMask(std::int32_t variant)
{
    return variant == 0 ? tLocationMask(63, 7, 1) : tScript::mGetLocationMask(variant);
}
