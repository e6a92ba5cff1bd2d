// The random-class battle's description.
#include "Arena12Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

// Creates the mission object, or returns null when memory runs out, and describes six tCommonTeam
// teams by side. The description starts from a copy of the shared arena values with one changed.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena12;
}

void tArena12::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[6];
    nArena::mSetBySideTeamSpecs(teams, 6, typeid(tCommonTeam));
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fSpecCode = 16;
    nArena::mFillArenaSpec(*this, spec, values, teams, 6);
}

void tArena12::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
