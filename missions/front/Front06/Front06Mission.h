// tFront06: the base defence. The sides' roles are exchanged: the defend-class teams 0, 2 and 3
// hold a base, a ship of team 0 whose hull class follows the map's installation kind; the
// attack-class teams 1, 4 and 5 assault it, team 1 of race 3 with a mercenary ship. The base team
// (6) only brings four satellites, the map team (7) may put a planet and an object onto the map.
// Fifteen maps: three terrains of five installation kinds.
#pragma once

#include "FrontMission.h"

// The mercenary, the base (once a battle, before team 0's plan) and the plans, with tAttackTeam's
// ship by the installation kind of the map.
class tFront06Rules final : public tInstallationRules {
public:
    using tInstallationRules::tInstallationRules;

    void mCreateTeamShips(tFrontTeam& team) override;
};

class tFront06 : public tInstallationMission<tFront06Rules> {
public:
    tFront06();

    // (terrain mask, 0, installation bit) by variant: the terrain by variant / 5, the bit by
    // variant mod 5.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
};
