// The free-for-all skirmish's description: spec record, six team specs, start letters and masks.
#include "Duel07Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"

#include <new>

// Creates the mission object, or null when allocation fails, and fills in its description through
// overrides, leaving play to the base class.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel07;
}

void tDuel07::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[6];
    nArena::mSetBySideTeamSpecs(teams, 6, typeid(tCommonTeam));
    // Works on a copy, so the three changes below leave kArenaSpec itself untouched.
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fMissionKind = kMissionKindSkirmish;
    values.fNumber1 = 3;
    values.fSpecValue = 1;
    nArena::mFillArenaSpec(*this, spec, values, teams, 6);
}

void tDuel07::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}

tLocationMask tDuel07::mGetLocationMask(std::int32_t variant)
{
    // The qualified call runs tScript's version directly, skipping any override in between.
    return variant == 0 ? tLocationMask(63, 7, 1) : tScript::mGetLocationMask(variant);
}
