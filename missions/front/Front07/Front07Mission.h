// tFront07: the shipyard assault. The sides as in the planet assault: the defend-class teams 0, 2
// and 3 assault the enemy shipyard, four docks of team 1 itself, which the attack-class teams 1, 4
// and 5 hold with the base team (6) and its four satellites and task forces. The assailants win
// when all four docks are destroyed and lose when none of their teams has a ship left. The map
// team (7) may put a planet and an object onto the map; the fifteen maps are the base defence's.
#pragma once

#include "FrontMission.h"

// The plans, with tAttackTeam's shipyard of four docks (once a battle) in place of its plan.
class tFront07Rules final : public tInstallationRules {
public:
    using tInstallationRules::tInstallationRules;

    void mCreateTeamShips(tFrontTeam& team) override;
};

class tFront07 : public tInstallationMission<tFront07Rules> {
public:
    tFront07();

    // (terrain mask, 4095, 31) by variant: 63 for variants 0 and 1, then 4032, 0x3f000, 0xfc0000;
    // every later variant 0x3ffffff.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
};
