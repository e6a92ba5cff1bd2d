// Saga06's computer teams and ship roles: the three allies (team 1, tPlayerNPCShip), the base
// station's escorts (team 2, tEnemyShip), a neutral team without ships (team 3) and the base
// station (team 4, tEnemyBase), each with its base state.
#pragma once

#include "StoryRoles.h"

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tEnemyBaseTeamBaseState;
class tPlayerNPCShipBaseState;
class tEnemyShipBaseState;
class tEnemyBaseBaseState;

// Three allies sharing their budget.
class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {
    void mRequestRoleShips() override;
};
// Three escorts sharing their budget.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {};
// The base station, of one hull class by difficulty.
class tEnemyBaseTeam final : public nStory::tRoleTeam<tEnemyBaseTeamBaseState> {
    void mRequestRoleShips() override;
};

// An ally follows its first damage, which offers the player its "Attack Base" order.
class tPlayerNPCShip final : public nStory::tRoleShipWatchingDamage<tPlayerNPCShipBaseState> {
public:
    tPlayerNPCShip();
};
class tEnemyShip final : public nStory::tRoleShip<tEnemyShipBaseState> {
public:
    tEnemyShip();
};
class tEnemyBase final : public nStory::tRoleShip<tEnemyBaseBaseState> {
public:
    tEnemyBase();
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
class tEnemyBaseTeamBaseState final : public tChildActorState<tEnemyBaseTeam> {
    MISSION_STATE(tEnemyBaseTeamBaseState)
};
class tPlayerNPCShipBaseState final : public nStory::tRoleShipState<tPlayerNPCShip> {
    MISSION_STATE(tPlayerNPCShipBaseState)

public:
    // The ally's first damage moves its menu to "Attack Base".
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    // "Attack Base" chosen for this ally sends it alone against the base station.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};
class tEnemyShipBaseState final : public nStory::tRoleShipState<tEnemyShip> {
    MISSION_STATE(tEnemyShipBaseState)
};
class tEnemyBaseBaseState final : public nStory::tRoleShipState<tEnemyBase> {
    MISSION_STATE(tEnemyBaseBaseState)
};
