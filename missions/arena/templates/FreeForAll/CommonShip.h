// tCommonShip1: the ship of every free-for-all team, in its one state that handles no event. At
// its start it subscribes to ship-damaged events and, in a human team, becomes the player's ship.
#pragma once

#include "FamilyClasses.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"

class tCommonShip1BaseState;

class tCommonShip1 : public tEntersBaseState<tShipInfo, tCommonShip1BaseState> {
public:
    void mOnStart() override;
};

class tCommonShip1BaseState : public tChildActorState<tCommonShip1> {
    MISSION_STATE(tCommonShip1BaseState)
};
