// The starbase battle's description.
#include "Arena11Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

// Describes the starbase battle as six playable teams, all of class tTeam1, with start letters G
// to L.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena11;
}

namespace {

constexpr std::int32_t kTeams = 6;
constexpr std::int32_t kTeamRaceMask = 0xFFFF;

}  // namespace

void tArena11::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[kTeams];
    nArena::mSetFreeForAllTeamSpecs(
        teams, kTeams, {.fPlayable = true, .fTeamRaceMask = kTeamRaceMask, .fClass = &typeid(tTeam1)});
    // Works on a copy of kArenaSpec, so the values set below leave the shared defaults unchanged.
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fNumber1 = 1;
    values.fSpecValue = 1;
    nArena::mFillArenaSpec(*this, spec, values, teams, kTeams);
}

void tArena11::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
