// tFront01: the planet assault. The defend-class teams 0, 2 and 3 assault the base team's planet;
// the attack-class teams 1, 4 and 5 hold it with the base team, which receives the task-force
// waves; team 7 is the map team. Everything during the battle is the front template's, with the
// template's values.
#pragma once

#include "FrontMission.h"

class tFront01 : public tInstallationMission<> {
public:
    tFront01();
};
