// tFront02: the dockyard guard duty. The sides' roles are exchanged: the base team (6) stands with
// the defend-class teams 0, 2 and 3 around a dockyard of an installation and four docks, and the
// attack-class teams 1, 4 and 5 raid it. The defenders lose when two of those five ships are
// destroyed, the raiders when none of their teams has a ship left; the defenders receive support
// waves of four base-team ships. Seven teams, no map team.
#pragma once

#include "FrontMission.h"

// The plans, with tAttackTeam's one ship by the installation group of the map.
class tFront02Rules final : public tInstallationRules {
public:
    using tInstallationRules::tInstallationRules;

    void mCreateTeamShips(tFrontTeam& team) override;
};

class tFront02 : public tInstallationMission<tFront02Rules> {
public:
    tFront02();
};
