// The six patrol ship classes, tPlayerShip for team 0 to tEnemyAlly2Ship for team 5: each ship spends
// the battle in the base state of its class.
#pragma once

#include "Ship/ShipInfo.h"

#include <cstdint>

// A ship of team t: it spends the battle in its base state.
template <std::int32_t kTeam>
class tPicketShip : public tShipInfo {
public:
    static constexpr std::int32_t kTeamIndex = kTeam;
    // Creates, adds and enters the ship's base state.
    void mOnRegistered() override;
};

class tPlayerShip final : public tPicketShip<0> {};
class tPlayerAlly1Ship final : public tPicketShip<1> {};
class tPlayerAlly2Ship final : public tPicketShip<2> {};
class tEnemyShip final : public tPicketShip<3> {};
class tEnemyAlly1Ship final : public tPicketShip<4> {};
class tEnemyAlly2Ship final : public tPicketShip<5> {};
