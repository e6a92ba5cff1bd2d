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

#define SORTIE_SHIP(index, ship, state)                                                                      \
    class state : public tSortieShipBaseState {                                                              \
        MISSION_STATE(state)                                                                                 \
    };                                                                                                       \
    class ship : public tCampaignShipOf<tSortieShip, state, index> {}

SORTIE_SHIP(0, tAttacker1Ship, tAttacker1ShipBaseState);
SORTIE_SHIP(1, tDefender1Ship, tDefender1ShipBaseState);
SORTIE_SHIP(2, tAttacker2Ship, tAttacker2ShipBaseState);
SORTIE_SHIP(3, tDefender2Ship, tDefender2ShipBaseState);
SORTIE_SHIP(4, tAttacker3Ship, tAttacker3ShipBaseState);
SORTIE_SHIP(5, tDefender3Ship, tDefender3ShipBaseState);

#undef SORTIE_SHIP
