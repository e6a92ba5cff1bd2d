// The base states of the six patrol ship classes (tPlayerShipBaseState to tEnemyAlly2ShipBaseState):
// damage records and voice cues, one chance of crew banter, boarding reports and scan notices.
#pragma once

#include "Actor/State.h"
#include "PicketShip.h"

#include <cstdint>

// The base state of a ship of team t. It sees the events of every ship and acts on those its team
// owns now.
template <class tOwner, std::int32_t kTeam>
class tPicketShipBaseState : public tChildActorState<tOwner> {
public:
    void mOnEnter() override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnScan(tShipInfo* ship, std::uint8_t scanFlag) override;
    void mOnTimer(std::int32_t timerID) override;

protected:
    bool fWeaponsBoardingShown = false;
    bool fSystemsBoardingShown = false;

    // Once per class and load: the first and second voice cues and the banter roll.
    static bool fFirstCuePlayed;
    static bool fSecondCuePlayed;
    static bool fBanterRolled;
};

class tPlayerShipBaseState final : public tPicketShipBaseState<tPlayerShip, 0> {
    MISSION_STATE(tPlayerShipBaseState)
};
class tPlayerAlly1ShipBaseState final : public tPicketShipBaseState<tPlayerAlly1Ship, 1> {
    MISSION_STATE(tPlayerAlly1ShipBaseState)
};
class tPlayerAlly2ShipBaseState final : public tPicketShipBaseState<tPlayerAlly2Ship, 2> {
    MISSION_STATE(tPlayerAlly2ShipBaseState)
};
class tEnemyShipBaseState final : public tPicketShipBaseState<tEnemyShip, 3> {
    MISSION_STATE(tEnemyShipBaseState)
};
class tEnemyAlly1ShipBaseState final : public tPicketShipBaseState<tEnemyAlly1Ship, 4> {
    MISSION_STATE(tEnemyAlly1ShipBaseState)
};
class tEnemyAlly2ShipBaseState final : public tPicketShipBaseState<tEnemyAlly2Ship, 5> {
    MISSION_STATE(tEnemyAlly2ShipBaseState)
};
