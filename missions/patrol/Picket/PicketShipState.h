// tPicketShipBaseState<tOwner, t>: what the base states of the six patrol ship classes
// (tPlayerShipBaseState to tEnemyAlly2ShipBaseState, PicketClasses.h) do: damage records and voice
// cues, one chance of crew banter, boarding reports and scan notices. Each ship spends the battle
// in the base state of its class.
#pragma once

#include "Actor/State.h"
#include "Script/BattleScope.h"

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

    // Once per class and load, on purpose: the first and second voice cues and the banter roll.
    static tLoadScoped<bool> fFirstCuePlayed;
    static tLoadScoped<bool> fSecondCuePlayed;
    static tLoadScoped<bool> fBanterRolled;
};
