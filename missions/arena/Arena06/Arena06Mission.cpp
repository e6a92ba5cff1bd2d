// The base assault's description: five teams whose players choose a side, the defenders' and the
// attackers' computer teams, and the start letters of both sides and the starbase.
#include "Arena06Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena06;
}

namespace {

constexpr std::int32_t kPlayerTeams = 5;
constexpr std::int32_t kSetupValue = 481;

}  // namespace

void tArena06::mFillMissionSpec(tMissionSpec& spec)
{
    nAssault::mFillAssaultSpec(*this, spec, kPlayerTeams, kSetupValue, typeid(tAttackTeam));
}

void tArena06::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
    nAssault::mSetDefendLetters(catalogue);
}
