// Saga05's computer teams and ship roles: two teams without ships (teams 1 and 3), the escorts
// (team 2, tEnemyShip) and the luxury liner with the princess (team 4, tLuxuryLiner), each with
// its base state.
#pragma once

#include "StoryRoles.h"

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tRoyalTeamBaseState;
class tEnemyShipBaseState;
class tLuxuryLinerBaseState;

class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// The three escorts.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {};
// The liner, named, whatever team 0 holds.
class tRoyalTeam final : public nStory::tRoleTeam<tRoyalTeamBaseState> {
    void mRequestRoleShips() override;
};

// An escort keeps to the liner.
class tEnemyShip final : public nStory::tRoleShip<tEnemyShipBaseState> {
public:
    tEnemyShip();
    void mOnStart() override;
};
// The liner carries the princess (its stores hold her, under the transfer code 7) and follows its
// first damage.
class tLuxuryLiner final : public nStory::tRoleShip<tLuxuryLinerBaseState> {
public:
    tLuxuryLiner();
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
class tRoyalTeamBaseState final : public tChildActorState<tRoyalTeam> {
    MISSION_STATE(tRoyalTeamBaseState)
};
class tEnemyShipBaseState final : public nStory::tRoleShipState<tEnemyShip> {
    MISSION_STATE(tEnemyShipBaseState)
};
class tLuxuryLinerBaseState final : public nStory::tRoleShipState<tLuxuryLiner> {
    MISSION_STATE(tLuxuryLinerBaseState)

public:
    // Captured: its hail menu offers "Disengage" for real.
    void mOnShipCaptured(tShipInfo* ship) override;
    // At the 'J' cell, a computer-controlled liner not held by team 0 gets its next order.
    void mOnShipReachedCell(tShipInfo* ship) override;
    // Its first damage sends a computer-controlled liner to the 'J' cell.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};
