// The convoy raid's ship classes, one per team, and their base states. Every ship gets its
// statistics record when it starts; the base states, which only ships of human teams have on the
// authoritative side, record the fate of whichever ship an event names.
#pragma once

#include "CampaignShip.h"
#include "CampaignTemplate.h"

#include "Actor/State.h"

#include <cstdint>

class tConvoyShip : public tCampaignShip {
public:
    // The record, the damage subscription, then the class's own start.
    void mOnStart() override;

    // Whether the ship gets its base state: its class's team exists and is human, on the side with
    // authority.
    bool mWantsState() const;

protected:
    using tCampaignShip::tCampaignShip;
    // The order options and system settings of a ship that was not human-controlled at its start.
    void mApplyComputerSettings();
};

class tConvoyShipBaseState : public tChildActorState<tShipInfo> {
public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};

// Holds back the attackers' fast ships a second after the start.
class tAttacker1ShipBaseState final : public tConvoyShipBaseState {
    MISSION_STATE(tAttacker1ShipBaseState)
public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};
class tAttacker2ShipBaseState final : public tConvoyShipBaseState {
    MISSION_STATE(tAttacker2ShipBaseState)
public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};
class tDefender1ShipBaseState final : public tConvoyShipBaseState {
    MISSION_STATE(tDefender1ShipBaseState)
};
class tDefender2ShipBaseState final : public tConvoyShipBaseState {
    MISSION_STATE(tDefender2ShipBaseState)
public:
    void mOnCode200(tShipInfo* ship, std::int32_t value) override;
};
class tFreighterShipBaseState final : public tConvoyShipBaseState {
    MISSION_STATE(tFreighterShipBaseState)
};
class tQShipShipBaseState final : public tConvoyShipBaseState {
    MISSION_STATE(tQShipShipBaseState)
};

class tAttacker1Ship final : public tCampaignShipOf<tConvoyShip, tAttacker1ShipBaseState, 0> {};
class tDefender1Ship final : public tCampaignShipOf<tConvoyShip, tDefender1ShipBaseState, 1> {};
class tAttacker2Ship final : public tCampaignShipOf<tConvoyShip, tAttacker2ShipBaseState, 2> {};
class tDefender2Ship final : public tCampaignShipOf<tConvoyShip, tDefender2ShipBaseState, 3> {};
class tFreighterShip final : public tCampaignShipOf<tConvoyShip, tFreighterShipBaseState, 4> {};
class tQShipShip final : public tCampaignShipOf<tConvoyShip, tQShipShipBaseState, 5> {};
