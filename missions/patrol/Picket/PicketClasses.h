// The patrol mission's classes, five to a team index t (0 the player team to 5 the enemy's second
// ally): the team, its base state, its ship class and ship base state, and its victory condition
// with its one state. Each row binds the family's templates to its index t; the registry creates
// the teams and ships by class and the team code creates the victory conditions.
#pragma once

#include "PicketShipState.h"
#include "PicketTeam.h"
#include "PicketTeamState.h"
#include "PicketVictory.h"

#include "FamilyClasses.h"

#include "Ship/ShipInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

// Team t: its ships are of class tShip, it enters its base state S and its victory condition is
// a V.
template <std::int32_t t, class tShip, class S, class V>
using tPicketTeamOf = tCreatesVictory<tEntersBaseState<tPicketTeam<t, tShip>, S>, V>;
// A ship that spends the battle in its base state S.
template <class S>
using tPicketShipOf = tEntersBaseState<tShipInfo, S>;
// A victory condition whose one state is S.
template <class S>
using tPicketVictoryOf = tEntersBaseState<tVictoryCondition, S>;

class tPlayerTeamBaseState;
class tPlayerAlly1TeamBaseState;
class tPlayerAlly2TeamBaseState;
class tEnemyTeamBaseState;
class tEnemyAlly1TeamBaseState;
class tEnemyAlly2TeamBaseState;
class tPlayerShipBaseState;
class tPlayerAlly1ShipBaseState;
class tPlayerAlly2ShipBaseState;
class tEnemyShipBaseState;
class tEnemyAlly1ShipBaseState;
class tEnemyAlly2ShipBaseState;
class tPlayerTeamVictoryState;
class tPlayerAlly1TeamVictoryState;
class tPlayerAlly2TeamVictoryState;
class tEnemyTeamVictoryState;
class tEnemyAlly1TeamVictoryState;
class tEnemyAlly2TeamVictoryState;

class tPlayerShip final : public tPicketShipOf<tPlayerShipBaseState> {};
class tPlayerAlly1Ship final : public tPicketShipOf<tPlayerAlly1ShipBaseState> {};
class tPlayerAlly2Ship final : public tPicketShipOf<tPlayerAlly2ShipBaseState> {};
class tEnemyShip final : public tPicketShipOf<tEnemyShipBaseState> {};
class tEnemyAlly1Ship final : public tPicketShipOf<tEnemyAlly1ShipBaseState> {};
class tEnemyAlly2Ship final : public tPicketShipOf<tEnemyAlly2ShipBaseState> {};

// The victory conditions are made for their team.
class tPlayerTeamVictory final : public tPicketVictoryOf<tPlayerTeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tPlayerAlly1TeamVictory final : public tPicketVictoryOf<tPlayerAlly1TeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tPlayerAlly2TeamVictory final : public tPicketVictoryOf<tPlayerAlly2TeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tEnemyTeamVictory final : public tPicketVictoryOf<tEnemyTeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tEnemyAlly1TeamVictory final : public tPicketVictoryOf<tEnemyAlly1TeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tEnemyAlly2TeamVictory final : public tPicketVictoryOf<tEnemyAlly2TeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tPlayerTeam final : public tPicketTeamOf<0, tPlayerShip, tPlayerTeamBaseState, tPlayerTeamVictory> {};
class tPlayerAlly1Team final
    : public tPicketTeamOf<1, tPlayerAlly1Ship, tPlayerAlly1TeamBaseState, tPlayerAlly1TeamVictory> {};
class tPlayerAlly2Team final
    : public tPicketTeamOf<2, tPlayerAlly2Ship, tPlayerAlly2TeamBaseState, tPlayerAlly2TeamVictory> {};
class tEnemyTeam final : public tPicketTeamOf<3, tEnemyShip, tEnemyTeamBaseState, tEnemyTeamVictory> {};
class tEnemyAlly1Team final
    : public tPicketTeamOf<4, tEnemyAlly1Ship, tEnemyAlly1TeamBaseState, tEnemyAlly1TeamVictory> {};
class tEnemyAlly2Team final
    : public tPicketTeamOf<5, tEnemyAlly2Ship, tEnemyAlly2TeamBaseState, tEnemyAlly2TeamVictory> {};

class tPlayerTeamBaseState final : public tPicketTeamBaseState<tPlayerTeam, 0> {
    MISSION_STATE(tPlayerTeamBaseState)
};
class tPlayerAlly1TeamBaseState final : public tPicketTeamBaseState<tPlayerAlly1Team, 1> {
    MISSION_STATE(tPlayerAlly1TeamBaseState)
};
class tPlayerAlly2TeamBaseState final : public tPicketTeamBaseState<tPlayerAlly2Team, 2> {
    MISSION_STATE(tPlayerAlly2TeamBaseState)
};
class tEnemyTeamBaseState final : public tPicketTeamBaseState<tEnemyTeam, 3> {
    MISSION_STATE(tEnemyTeamBaseState)
};
class tEnemyAlly1TeamBaseState final : public tPicketTeamBaseState<tEnemyAlly1Team, 4> {
    MISSION_STATE(tEnemyAlly1TeamBaseState)
};
class tEnemyAlly2TeamBaseState final : public tPicketTeamBaseState<tEnemyAlly2Team, 5> {
    MISSION_STATE(tEnemyAlly2TeamBaseState)
};

class tPlayerShipBaseState final : public tPicketShipBaseState<tPlayerShip, 0> {
    MISSION_STATE(tPlayerShipBaseState)
};
class tPlayerAlly1ShipBaseState final : public tPicketShipBaseState<tPlayerAlly1Ship, 1> {
    MISSION_STATE(tPlayerAlly1ShipBaseState)
};
class tPlayerAlly2ShipBaseState final : public tPicketShipBaseState<tPlayerAlly2Ship, 2> {
    MISSION_STATE(tPlayerAlly2ShipBaseState)
};
class tEnemyShipBaseState final : public tPicketShipBaseState<tEnemyShip, 3> {
    MISSION_STATE(tEnemyShipBaseState)
};
class tEnemyAlly1ShipBaseState final : public tPicketShipBaseState<tEnemyAlly1Ship, 4> {
    MISSION_STATE(tEnemyAlly1ShipBaseState)
};
class tEnemyAlly2ShipBaseState final : public tPicketShipBaseState<tEnemyAlly2Ship, 5> {
    MISSION_STATE(tEnemyAlly2ShipBaseState)
};

class tPlayerTeamVictoryState final : public tPicketVictoryState<tPlayerTeamVictory, 0> {
    MISSION_STATE(tPlayerTeamVictoryState)
};
class tPlayerAlly1TeamVictoryState final : public tPicketVictoryState<tPlayerAlly1TeamVictory, 1> {
    MISSION_STATE(tPlayerAlly1TeamVictoryState)
};
class tPlayerAlly2TeamVictoryState final : public tPicketVictoryState<tPlayerAlly2TeamVictory, 2> {
    MISSION_STATE(tPlayerAlly2TeamVictoryState)
};
class tEnemyTeamVictoryState final : public tPicketVictoryState<tEnemyTeamVictory, 3> {
    MISSION_STATE(tEnemyTeamVictoryState)
};
class tEnemyAlly1TeamVictoryState final : public tPicketVictoryState<tEnemyAlly1TeamVictory, 4> {
    MISSION_STATE(tEnemyAlly1TeamVictoryState)
};
class tEnemyAlly2TeamVictoryState final : public tPicketVictoryState<tEnemyAlly2TeamVictory, 5> {
    MISSION_STATE(tEnemyAlly2TeamVictoryState)
};
