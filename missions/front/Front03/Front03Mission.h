// tFront03: the homeworld defence. As in the dockyard guard duty the sides' roles are exchanged:
// the base team (6) holds the home planet with eight satellites and four docks beside the
// defend-class teams 0, 2 and 3; the attack-class teams 1, 4 and 5 assault it, team 1 of race 3
// with a mercenary ship. The defenders lose with the planet, the assailants when none of their
// teams has a ship left; the defenders receive support waves of two base-team ships. Seven teams.
#pragma once

#include "FrontMission.h"

// The mercenary and the plans, with tAttackTeam's ships by the installation group of the map.
class tFront03Rules final : public tInstallationRules {
public:
    using tInstallationRules::tInstallationRules;

    void mCreateTeamShips(tFrontTeam& team) override;
};

class tFront03 : public tInstallationMission<tFront03Rules> {
public:
    tFront03();
};
