// The convoy raid's ship classes, one per team, and their base states. Every ship gets its
// statistics record when it starts; the base states, which only ships of human teams have on the
// authoritative side, record the fate of whichever ship an event names.
#pragma once

#include "CampaignTemplate.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"

#include <cstdint>

class tConvoyShip : public tShipInfo {
public:
    // The record, the damage subscription, then the class's own start.
    void mOnStart() override;
    std::int32_t mGetClassTeam() const { return fClassTeam; }

    // Whether the ship gets its base state: its class's team exists and is human, on the side with
    // authority.
    bool mWantsState() const;

protected:
    explicit tConvoyShip(std::int32_t classTeam) : fClassTeam(classTeam) {}
    // The order options and system settings of a ship that was not human-controlled at its start.
    void mApplyComputerSettings();

private:
    std::int32_t fClassTeam;
};

class tConvoyShipBaseState : public tChildActorState<tShipInfo> {
public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};

#define CONVOY_SHIP_STATE(state, ...)                 \
    class state : public tConvoyShipBaseState {       \
        MISSION_STATE(state)                          \
    public:                                           \
        __VA_ARGS__                                   \
    }

// Holds back the attackers' fast ships a second after the start.
CONVOY_SHIP_STATE(tAttacker1ShipBaseState, void mOnEnter() override; void mOnTimer(std::int32_t timerID) override;);
CONVOY_SHIP_STATE(tAttacker2ShipBaseState, void mOnEnter() override; void mOnTimer(std::int32_t timerID) override;);
CONVOY_SHIP_STATE(tDefender1ShipBaseState);
CONVOY_SHIP_STATE(tDefender2ShipBaseState, void mOnCode200(tShipInfo* ship, std::int32_t value) override;);
CONVOY_SHIP_STATE(tFreighterShipBaseState);
CONVOY_SHIP_STATE(tQShipShipBaseState);
#undef CONVOY_SHIP_STATE

#define CONVOY_SHIP(index, ship, state)              \
    class ship : public tCampaignShipOf<tConvoyShip, state> {   \
    public:                                                     \
        ship() : tCampaignShipOf(index) {}                      \
    }

CONVOY_SHIP(0, tAttacker1Ship, tAttacker1ShipBaseState);
CONVOY_SHIP(1, tDefender1Ship, tDefender1ShipBaseState);
CONVOY_SHIP(2, tAttacker2Ship, tAttacker2ShipBaseState);
CONVOY_SHIP(3, tDefender2Ship, tDefender2ShipBaseState);
CONVOY_SHIP(4, tFreighterShip, tFreighterShipBaseState);
CONVOY_SHIP(5, tQShipShip, tQShipShipBaseState);
#undef CONVOY_SHIP
