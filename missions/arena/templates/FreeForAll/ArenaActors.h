// The actors' first steps that every arena class takes the same way: entering its one state,
// creating and registering its team's victory condition, entering its victory state.
#pragma once

#include "ArenaRecords.h"

#include "Actor/Actor.h"
#include "Actor/ActorRegistry.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

namespace nArena {

// Creates a state of class S, adds it to the actor and enters it.
template <class S>
void mEnterNewState(tActor& actor)
{
    if (actor.mAddNewState<S>()) {
        actor.mChangeState<S>();
    }
}

// Creates the team's victory condition of class V (once), keeps it and registers it.
template <class V>
void mCreateVictoryOf(tTeamInfo& team)
{
    if (team.mGetVictory()) {
        return;
    }
    V* victory = new V(&team);
    team.mSetVictory(victory);
    tActorRegistry::mRegister(victory);
}

// Creates the victory state of class S, adds it to the condition and enters it.
template <class S, class... tArgs>
S* mEnterVictoryState(tVictoryCondition& victory, tArgs&&... args)
{
    auto* state = new S(static_cast<tArgs&&>(args)...);
    if (!victory.mAddVictoryState(state)) {
        delete state;
        return nullptr;
    }
    victory.template mChangeState<S>();
    return state;
}

// A team of the arena missions: it enters its one state S, creates its victory condition V, and
// starts as the free-for-all team does.
template <class S, class V>
class tArenaTeam : public tTeamInfo {
public:
    void mOnRegistered() override { mEnterNewState<S>(*this); }
    void mCreateVictory() override { mCreateVictoryOf<V>(*this); }
    void mStart() override
    {
        tTeamInfo::mStart();
        mStartFreeForAllTeam(*this);
    }
};

// A victory condition that enters its one victory state S.
template <class S>
class tArenaVictory : public tVictoryCondition {
public:
    tArenaVictory() = default;
    explicit tArenaVictory(tTeamInfo* team) : tVictoryCondition(team) {}
    void mOnRegistered() override { mEnterVictoryState<S>(*this); }
};

}  // namespace nArena
