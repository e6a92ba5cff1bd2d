// tForay05Mission: the shipyard assault. Attack teams 0 to 2 must destroy the three docks of the
// shipyard team 6; defend teams 3 to 5 hold them. Everything during the battle is the shipyard
// template's.
#pragma once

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
};

// The mission's description tables, for the data tests.
const tFrontMissionData& Foray05Data();
