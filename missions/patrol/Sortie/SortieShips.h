// The campaign-map patrol's ship classes, one per team, and their base states. Every ship gets its
// statistics record when it starts; the base states record internal damage and file the stores
// the host reports.
#pragma once

#include "CampaignShip.h"
#include "CampaignTemplate.h"

#include "Actor/State.h"

#include <cstdint>

class tSortieShip : public tCampaignShip {
public:
    // The record, the subscriptions and the boost of the ship's side.
    void mOnStart() override;

    // Whether the ship gets its base state: its class's team exists, and a computer team's ship
    // only on the side with authority.
    bool mWantsState() const;

protected:
    using tCampaignShip::tCampaignShip;
};

// Acts on the ship each event names, whichever ship that is.
class tSortieShipBaseState : public tChildActorState<tShipInfo> {
public:
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnStoresReport(tShipInfo* ship, std::int32_t reportKind, std::int32_t storeKind,
                         std::int32_t subtype, std::int32_t value) override;
};

class tAttacker1ShipBaseState final : public tSortieShipBaseState {
    MISSION_STATE(tAttacker1ShipBaseState)
};
class tDefender1ShipBaseState final : public tSortieShipBaseState {
    MISSION_STATE(tDefender1ShipBaseState)
};
class tAttacker2ShipBaseState final : public tSortieShipBaseState {
    MISSION_STATE(tAttacker2ShipBaseState)
};
class tDefender2ShipBaseState final : public tSortieShipBaseState {
    MISSION_STATE(tDefender2ShipBaseState)
};
class tAttacker3ShipBaseState final : public tSortieShipBaseState {
    MISSION_STATE(tAttacker3ShipBaseState)
};
class tDefender3ShipBaseState final : public tSortieShipBaseState {
    MISSION_STATE(tDefender3ShipBaseState)
};

class tAttacker1Ship final : public tCampaignShipOf<tSortieShip, tAttacker1ShipBaseState, 0> {};
class tDefender1Ship final : public tCampaignShipOf<tSortieShip, tDefender1ShipBaseState, 1> {};
class tAttacker2Ship final : public tCampaignShipOf<tSortieShip, tAttacker2ShipBaseState, 2> {};
class tDefender2Ship final : public tCampaignShipOf<tSortieShip, tDefender2ShipBaseState, 3> {};
class tAttacker3Ship final : public tCampaignShipOf<tSortieShip, tAttacker3ShipBaseState, 4> {};
class tDefender3Ship final : public tCampaignShipOf<tSortieShip, tDefender3ShipBaseState, 5> {};
