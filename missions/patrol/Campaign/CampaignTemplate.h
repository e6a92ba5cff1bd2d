// The campaign layer's class shapes: a team of a campaign mission with its base state and its
// victory condition, a ship that enters its one state only when its class says it should, and a
// victory condition with its one state (a tCampaignVictoryStateOf, CampaignVictory.h).
#pragma once

#include "FamilyClasses.h"

#include "Victory/VictoryCondition.h"

#include <cstdint>

// A team of class tBase (a tCampaignTeam) whose base state is S and whose victory condition is a V
// made for it and registered as an actor.
template <class tBase, class S, class V>
using tCampaignTeamOf = tCreatesVictory<tEntersBaseState<tBase, S>, V>;

// A ship of class tBase (a tCampaignShip) of team kClassTeam's class, whose one state is S,
// entered when the ship is registered and tBase::mWantsState says it should have one.
template <class tBase, class S, std::int32_t kClassTeam>
class tCampaignShipOf : public tBase {
public:
    tCampaignShipOf() : tBase(kClassTeam) {}

    void mOnRegistered() override
    {
        if (this->mWantsState()) {
            EnterNewState<S>(*this);
        }
    }
};

// A victory condition made for its team, whose one state is S.
template <class S>
class tCampaignVictoryOf : public tEntersBaseState<tVictoryCondition, S> {
public:
    using tEntersBaseState<tVictoryCondition, S>::tEntersBaseState;
};
