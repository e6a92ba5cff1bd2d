// The shapes of the arena missions' team and victory classes, on the families' shared shapes
// (missions/Shared/FamilyClasses.h): a team that enters its base state, creates its victory
// condition and starts as the free-for-all team does, and a victory condition that enters its one
// victory state.
#pragma once

#include "ArenaRecords.h"
#include "FamilyClasses.h"

#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

namespace nArena {

// The free-for-all team start: the framework's, then mStartFreeForAllTeam.
class tFreeForAllTeam : public tTeamInfo {
public:
    void mStart() override
    {
        tTeamInfo::mStart();
        mStartFreeForAllTeam(*this);
    }
};

// A free-for-all team entering its base state S, with its victory condition V.
template <class S, class V>
using tArenaTeam = tCreatesVictory<tEntersBaseState<tFreeForAllTeam, S>, V>;

// A victory condition entering its one victory state S.
template <class S>
using tArenaVictory = tEntersBaseState<tVictoryCondition, S>;

}  // namespace nArena
