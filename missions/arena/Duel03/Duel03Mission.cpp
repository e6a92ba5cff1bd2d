// The ambush skirmish's description: the spec record and its two team specs.
#include "Duel03Mission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

// Creates the mission object and describes its two teams, the defenders and one computer team. The
// count passed with the team array has to match its length, and a failed allocation returns null.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel03;
}

void tDuel03::mFillMissionSpec(tMissionSpec& spec)
{
    constexpr std::int32_t kNameText = 32;
    const nDefend::tDefendTeamSpec teams[] = {
        nDefend::mDefendersSpec(typeid(tDefendTeam), kNameText),
        nDefend::mComputerTeamSpec("Suprised Team", 1, typeid(tSuprisedTeam))};
    nDefend::mFillDefendSpec(*this, spec, nDefend::mSkirmishSpec(kNameText, nArena::kArenaRaceMask), teams,
                             2);
}
