// Extra01's computer teams: a team on the player's side without ships, the gangsters, the planet
// and the pirate fleet.
#pragma once

#include "Team/TeamInfo.h"

class tPlayerNPCTeam final : public tTeamInfo {};
class tEnemyTeam final : public tTeamInfo {};
class tNPC1Team final : public tTeamInfo {};
class tPirateTeam final : public tTeamInfo {};
