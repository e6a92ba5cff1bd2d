// Saga09's computer teams and ship roles: the bait (team 1, tBait), the rival pirate (team 2,
// tRivalPirateShip) and the civilians passing through (team 3, tNPCShip), each with its base
// state.
#pragma once

#include "StoryRoles.h"

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tBaitBaseState;
class tRivalPirateShipBaseState;
class tNPCShipBaseState;

// The bait, of hull class 2 within team 0's value sized by difficulty.
class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {
    void mRequestRoleShips() override;
};
// The rival, of hull class 3 to 12.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
// Two to five civilians, each at a start slot drawn from 3 to 5.
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {
    void mRequestRoleShips() override;
};

// The bait has no menu and no orders.
class tBait final : public nStory::tRoleShip<tBaitBaseState> {
public:
    tBait();
};
// The rival follows his damage until he is hurt enough to be told who set the trap.
class tRivalPirateShip final : public nStory::tRoleShipWatchingDamage<tRivalPirateShipBaseState> {
public:
    tRivalPirateShip();
};
// A civilian counts the questions team 0 asks it and follows its first damage.
class tNPCShip final : public nStory::tRoleShipWatchingDamage<tNPCShipBaseState> {
public:
    tNPCShip();
    void mOnRegistered() override;

    std::int32_t fInquiries = 0;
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
class tBaitBaseState final : public nStory::tRoleShipState<tBait> {
    MISSION_STATE(tBaitBaseState)
};
class tRivalPirateShipBaseState final : public nStory::tRoleShipState<tRivalPirateShip> {
    MISSION_STATE(tRivalPirateShipBaseState)

public:
    // At 25 per cent damage or more, "Notify" is offered and no further damage is followed; below,
    // the next damage report is asked for.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};
class tNPCShipBaseState final : public nStory::tRoleShipState<tNPCShip> {
    MISSION_STATE(tNPCShipBaseState)

public:
    // The third "Inquire" moves this civilian's menu to its last answers.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    // Its first damage is announced, and a computer-controlled civilian is ordered away.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};
