// tForay05Mission: the shipyard assault. Attack teams 0 to 2 must destroy the three docks of the
// shipyard team 6; defend teams 3 to 5 hold them. The battle runs on the shipyard template with
// the mission's rules (Foray05Rules.h), which it holds.
#pragma once

#include "Foray05Rules.h"
#include "ShipyardMission.h"

class tForay05Mission : public tShipyardMission {
public:
    tForay05Mission();

    // (terrain mask, 4095, 31): the terrain of Open Space, Asteroid Space, Nebula Space, any
    // terrain for another variant.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    // The attackers' briefing for races 0 to 15 of teams 0 to 2, the defenders' for teams 3 to 5.
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // The framework's start, the relations, then the end rule once (a battle without an attack
    // ship ends at once).
    void mStartMission() override;

private:
    tForay05Rules fForay05Rules;
};
