// Saga07's computer teams and ship roles: two teams without ships (teams 1 and 3), the escorts
// (team 2, tEnemyShip) and the slave ship (team 4, tSlaveShip), each with its base state.
#pragma once

#include "StoryRoles.h"

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tSlaveTeamBaseState;
class tEnemyShipBaseState;
class tSlaveShipBaseState;

class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// The three escorts sharing their budget.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {};
// The slave ship, of hull class 2 within team 0's sized value.
class tSlaveTeam final : public nStory::tRoleTeam<tSlaveTeamBaseState> {
    void mRequestRoleShips() override;
};

// An escort offers "Surrender" and gets no orders from the mission.
class tEnemyShip final : public nStory::tRoleShip<tEnemyShipBaseState> {
public:
    tEnemyShip();
};
// The slave ship heads for the free cell at 'J' while the cartel holds it.
class tSlaveShip final : public nStory::tRoleShip<tSlaveShipBaseState> {
public:
    tSlaveShip();
    void mOnStart() override;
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
class tSlaveTeamBaseState final : public tChildActorState<tSlaveTeam> {
    MISSION_STATE(tSlaveTeamBaseState)
};
class tEnemyShipBaseState final : public nStory::tRoleShipState<tEnemyShip> {
    MISSION_STATE(tEnemyShipBaseState)

public:
    // "Surrender" chosen for this escort: one refusal closes every escort's menu.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};
class tSlaveShipBaseState final : public nStory::tRoleShipState<tSlaveShip> {
    MISSION_STATE(tSlaveShipBaseState)

public:
    // Captured by team 0: its officer agrees to leave; taken back by another team: he refuses again.
    void mOnShipCaptured(tShipInfo* ship) override;
    // At its cell, a computer-controlled slave ship is ordered away.
    void mOnShipReachedCell(tShipInfo* ship) override;
};
