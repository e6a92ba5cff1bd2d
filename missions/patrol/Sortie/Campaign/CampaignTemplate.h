// Pieces the campaign-map patrol and the convoy raid build the same way: an actor that enters a
// single state of its own, a team that keeps a victory condition of its own class, a ship that may
// enter its one state, and a victory condition that enters its one victory state with the
// prestige of the five levels.
#pragma once

#include "Actor/Actor.h"
#include "Actor/ActorRegistry.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

// Creates a state of class T, adds it to the actor and enters it.
template <class T>
void EnterNewState(tActor& actor)
{
    if (actor.mAddNewState<T>()) {
        actor.mChangeState<T>();
    }
}

// A team of class tBase (a tTeamInfo) whose one state is tBaseState and whose victory condition is
// a tVictory created for it and registered as an actor.
template <class tBase, class tBaseState, class tVictory>
class tCampaignTeamOf : public tBase {
public:
    using tBase::tBase;

    void mOnRegistered() override { EnterNewState<tBaseState>(*this); }
    void mCreateVictory() override
    {
        auto* victory = new tVictory(this);
        this->mSetVictory(victory);
        tActorRegistry::mRegister(victory, -1);
    }
};

// A ship of class tBase (a tCampaignShip) of team kClassTeam's class, whose one state is
// tBaseState, entered when the ship is registered and tBase::mWantsState says it should have one.
template <class tBase, class tBaseState, std::int32_t kClassTeam>
class tCampaignShipOf : public tBase {
public:
    tCampaignShipOf() : tBase(kClassTeam) {}

    void mOnRegistered() override
    {
        if (this->mWantsState()) {
            EnterNewState<tBaseState>(*this);
        }
    }
};

// A victory condition whose one state is tVictoryState, rated 300, 150, 0, -50 and -100 prestige
// for the levels 0 to 4 and 0 for a team that left.
template <class tVictoryState>
class tCampaignVictoryOf : public tVictoryCondition {
public:
    tCampaignVictoryOf() = default;
    explicit tCampaignVictoryOf(tTeamInfo* team) : tVictoryCondition(team) {}

    void mOnRegistered() override
    {
        auto* state = new tVictoryState(300, 150, 0, -50, -100, 0);
        if (!mAddVictoryState(state)) {
            delete state;
            return;
        }
        this->template mChangeState<tVictoryState>();
    }
};
