// Saga01's computer teams: the allies, the QSV starbase, the freighters, the fellow pirates and
// the QSV fighters.
#pragma once

#include "Team/TeamInfo.h"

class tPlayerNPCTeam final : public tTeamInfo {};
class tEnemyTeam final : public tTeamInfo {};
class tNPC1Team final : public tTeamInfo {};
class tPirateTeam final : public tTeamInfo {};
class tDefenderTeam final : public tTeamInfo {};
