// tFront05: the dockyard raid. The sides as in the planet assault: the defend-class teams 0, 2 and
// 3 raid the enemy dockyard (an installation and four docks) that the base team (6) holds with the
// attack-class teams 1, 4 and 5. The raiders win as soon as two of those five ships are destroyed
// and lose when none of their teams has a ship left; the holders receive task forces of four
// base-team ships. Seven teams, no map team.
#pragma once

#include "FrontMission.h"

class tFront05 : public tInstallationMission<> {
public:
    tFront05();
};
