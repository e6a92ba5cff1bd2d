// The starbase battle's description.
#include "Arena11Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"

#include <new>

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
    nArena::tArenaTeamSpec teams[kTeams];
    nArena::mSetFreeForAllTeamSpecs(teams, kTeams, 1.0f, true, typeid(tTeam1), kTeamRaceMask);
    nArena::mFillArenaSpec(*this, spec, {5, nArena::kArenaRaceMask, 1, 1, 288, 0}, teams, kTeams);
}

void tArena11::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}
