// Saga01's computer teams and ship roles: the allies (team 1, tAllianceShip), the QSV starbase
// (team 2, tBase), the freighters (team 3, tNPCShip), the fellow pirates (team 4, tPirateShip)
// and the QSV fighters (team 5, tDefenderShip), each with its base state.
#pragma once

#include "StoryRoles.h"

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tPirateTeamBaseState;
class tDefenderTeamBaseState;
class tAllianceShipBaseState;
class tPirateShipBaseState;
class tBaseBaseState;
class tNPCShipBaseState;
class tDefenderShipBaseState;

// Two allied ships, each with the whole budget.
class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {
    void mRequestRoleShips() override;
};
// The starbase.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
// Four to six freighters, all in slot 19; they read no budget.
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {
    void mRequestRoleShips() override;
};
// Two fellow pirate ships with the allies' budget.
class tPirateTeam final : public nStory::tRoleTeam<tPirateTeamBaseState> {
    void mRequestRoleShips() override;
};
// Six fighter ships.
class tDefenderTeam final : public nStory::tRoleTeam<tDefenderTeamBaseState> {
    void mRequestRoleShips() override;
};

class tAllianceShip final : public nStory::tRoleShip<tAllianceShipBaseState> {
public:
    tAllianceShip();
};
class tPirateShip final : public nStory::tRoleShip<tPirateShipBaseState> {
public:
    tPirateShip();
};
class tBase final : public nStory::tRoleShip<tBaseBaseState> {
public:
    tBase();
};
// A freighter of a computer team sets off at the start.
class tNPCShip final : public nStory::tRoleShip<tNPCShipBaseState> {
public:
    tNPCShip();
    void mOnStart() override;
};
class tDefenderShip final : public nStory::tRoleShip<tDefenderShipBaseState> {
public:
    tDefenderShip();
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
class tDefenderTeamBaseState final : public tChildActorState<tDefenderTeam> {
    MISSION_STATE(tDefenderTeamBaseState)
};
class tAllianceShipBaseState final : public nStory::tRoleShipState<tAllianceShip> {
    MISSION_STATE(tAllianceShipBaseState)
};
class tPirateShipBaseState final : public nStory::tRoleShipState<tPirateShip> {
    MISSION_STATE(tPirateShipBaseState)
};
class tBaseBaseState final : public nStory::tRoleShipState<tBase> {
    MISSION_STATE(tBaseBaseState)
};
class tNPCShipBaseState final : public nStory::tRoleShipState<tNPCShip> {
    MISSION_STATE(tNPCShipBaseState)
};
class tDefenderShipBaseState final : public nStory::tRoleShipState<tDefenderShip> {
    MISSION_STATE(tDefenderShipBaseState)
};
