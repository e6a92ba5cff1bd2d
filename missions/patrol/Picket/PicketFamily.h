// The five classes bound to each patrol team index: team, team base state, ship, ship base state
// and victory condition with its state.
#pragma once

#include "PicketShip.h"
#include "PicketShipState.h"
#include "PicketTeam.h"
#include "PicketTeamState.h"
#include "PicketVictory.h"

#include <cstdint>

// Links a team index to its six partner classes at compile time, so a template that knows only
// kTeam can name them; tPicketShip, for one, finds its state through
// tPicketFamily<kTeam>::tShipState. The general template is declared but has no body, so an index
// other than 0 to 5 stops the build instead of picking a wrong class. The specialisations hold
// type aliases only and cost nothing at run time.
template <std::int32_t kTeam>
struct tPicketFamily;

// Writes one full specialisation for the given index. The closing brace has no semicolon, so each
// use must add its own. The argument order is fixed: team, team state, ship, ship state, victory,
// victory state.
#define PICKET_FAMILY(index, team, teamState, ship, shipState, victory, victoryState)                        \
    template <>                                                                                              \
    struct tPicketFamily<index> {                                                                            \
        using tTeam = team;                                                                                  \
        using tTeamState = teamState;                                                                        \
        using tShip = ship;                                                                                  \
        using tShipState = shipState;                                                                        \
        using tVictory = victory;                                                                            \
        using tVictoryState = victoryState;                                                                  \
    }

PICKET_FAMILY(0, tPlayerTeam, tPlayerTeamBaseState, tPlayerShip, tPlayerShipBaseState, tPlayerTeamVictory,
              tPlayerTeamVictoryState);
PICKET_FAMILY(1, tPlayerAlly1Team, tPlayerAlly1TeamBaseState, tPlayerAlly1Ship, tPlayerAlly1ShipBaseState,
              tPlayerAlly1TeamVictory, tPlayerAlly1TeamVictoryState);
PICKET_FAMILY(2, tPlayerAlly2Team, tPlayerAlly2TeamBaseState, tPlayerAlly2Ship, tPlayerAlly2ShipBaseState,
              tPlayerAlly2TeamVictory, tPlayerAlly2TeamVictoryState);
PICKET_FAMILY(3, tEnemyTeam, tEnemyTeamBaseState, tEnemyShip, tEnemyShipBaseState, tEnemyTeamVictory,
              tEnemyTeamVictoryState);
PICKET_FAMILY(4, tEnemyAlly1Team, tEnemyAlly1TeamBaseState, tEnemyAlly1Ship, tEnemyAlly1ShipBaseState,
              tEnemyAlly1TeamVictory, tEnemyAlly1TeamVictoryState);
PICKET_FAMILY(5, tEnemyAlly2Team, tEnemyAlly2TeamBaseState, tEnemyAlly2Ship, tEnemyAlly2ShipBaseState,
              tEnemyAlly2TeamVictory, tEnemyAlly2TeamVictoryState);

#undef PICKET_FAMILY
