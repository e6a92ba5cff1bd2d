// tPlayerTeam: team 0 of every story and bonus mission, the human player's team.
#pragma once

#include "Team/TeamInfo.h"

class tPlayerTeam final : public tTeamInfo {};
