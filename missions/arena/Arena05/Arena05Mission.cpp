// The timed battle's mission class.
#include "Arena05Mission.h"

#include "Arena05Teams.h"
#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

// Creates the mission object, null when memory runs out, and describes the battle: six teams by
// side and a copy of the shared arena values with three numbers changed.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena05;
}

void tArena05::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[6];
    nArena::mSetBySideTeamSpecs(teams, 6, typeid(tCommonTeam));
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fNumber1 = 3;
    values.fSpecValue = 1;
    values.fSpecCode = 16;
    nArena::mFillArenaSpec(*this, spec, values, teams, 6);
}

void tArena05::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}

tLocationMask tArena05::mGetLocationMask(std::int32_t variant)
{
    // Variants other than 0 keep the mask that tScript gives.
    return variant == 0 ? tLocationMask(63, 7, 1) : tScript::mGetLocationMask(variant);
}
