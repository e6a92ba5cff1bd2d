// Extra01's computer teams and ship roles: a team on the player's side without ships (team 1),
// the gangster supership (team 2, tEnemyShip), the Ulvan planet (team 3, tOlvanPlanet) and the
// pirate fleet (team 4, tPirateShip), each with its base state.
#pragma once

#include "StoryRoles.h"

#include <cstdint>

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tPirateTeamBaseState;
class tEnemyShipBaseState;
class tPirateShipBaseState;
class tOlvanPlanetBaseState;

class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// The supership, named.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
// The planet, named.
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {
    void mRequestRoleShips() override;
};
// Four generated pirate ships, in slots 4 to 7.
class tPirateTeam final : public nStory::tRoleTeam<tPirateTeamBaseState> {
    void mRequestRoleShips() override;
};

class tEnemyShip final : public nStory::tRoleShip<tEnemyShipBaseState> {
public:
    tEnemyShip();
};
class tPirateShip final : public nStory::tRoleShip<tPirateShipBaseState> {
public:
    tPirateShip();
};
class tOlvanPlanet final : public nStory::tRoleShip<tOlvanPlanetBaseState> {
public:
    tOlvanPlanet();
};

class tPlayerNPCTeamBaseState final : public tChildActorState<tPlayerNPCTeam> {
    MISSION_STATE(tPlayerNPCTeamBaseState)
};
class tEnemyTeamBaseState final : public tChildActorState<tEnemyTeam> {
    MISSION_STATE(tEnemyTeamBaseState)
};
class tNPC1TeamBaseState final : public tChildActorState<tNPC1Team> {
    MISSION_STATE(tNPC1TeamBaseState)
};
class tPirateTeamBaseState final : public tChildActorState<tPirateTeam> {
    MISSION_STATE(tPirateTeamBaseState)
};
class tEnemyShipBaseState final : public nStory::tRoleShipState<tEnemyShip> {
    MISSION_STATE(tEnemyShipBaseState)
};
class tPirateShipBaseState final : public nStory::tRoleShipState<tPirateShip> {
    MISSION_STATE(tPirateShipBaseState)
};
class tOlvanPlanetBaseState final : public nStory::tRoleShipState<tOlvanPlanet> {
    MISSION_STATE(tOlvanPlanetBaseState)
};
