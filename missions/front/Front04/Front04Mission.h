// tFront04: the homeworld assault. The sides as in the planet assault: the defend-class teams 0, 2
// and 3 assault the enemy homeworld, which the base team (6) holds with the attack-class teams 1,
// 4 and 5; a stronger garrison (eight satellites, four docks), larger fleets and higher level
// values. Seven teams, no map team.
#pragma once

#include "FrontMission.h"

class tFront04 : public tInstallationMission<> {
public:
    tFront04();
};
