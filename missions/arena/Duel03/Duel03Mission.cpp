// The ambush skirmish's description: the spec record and its two team specs.
#include "Duel03Mission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel03;
}

void tDuel03::mFillMissionSpec(tMissionSpec& spec)
{
    static const nDefend::tDefendTeamSpec kTeams[] = {
        {{"Defend Team1", 0, 1.0f, true, 2, 0.0f, 0xFFFF, 0x60000, &typeid(tDefendTeam), -1, nullptr}, 32},
        {{"Suprised Team", 1, 1.0f, true, 0, 1.0f, 0xFFFF, 0x60000, &typeid(tSuprisedTeam), -1, "Mystery?"},
         nDefend::kNoText},
    };
    nDefend::mFillDefendSpec(*this, spec, nDefend::mSkirmishSpec(4, 32, nArena::kArenaRaceMask), kTeams, 2);
}
