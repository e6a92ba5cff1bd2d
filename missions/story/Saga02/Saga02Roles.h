// Saga02's computer teams and ship roles: a team on the player's side and a neutral team without
// ships (teams 1 and 3), the escorts (team 2, tEnemyShip), the convoy freighters (team 4, tConvoy)
// and the colony planet (team 5, tColony), each with its base state.
#pragma once

#include "StoryRoles.h"

#include <cstdint>

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tConvoyTeamBaseState;
class tColonyTeamBaseState;
class tEnemyShipBaseState;
class tConvoyBaseState;
class tColonyBaseState;

class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// One or two escorts sharing the budget; their number becomes team 0's escort count.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {};
// One to four freighters sharing the budget; their number becomes team 0's freighter count.
class tConvoyTeam final : public nStory::tRoleTeam<tConvoyTeamBaseState> {
    void mRequestRoleShips() override;
};
// The colony planet, named.
class tColonyTeam final : public nStory::tRoleTeam<tColonyTeamBaseState> {
    void mRequestRoleShips() override;
};

class tEnemyShip final : public nStory::tRoleShip<tEnemyShipBaseState> {
public:
    tEnemyShip();
};
// A freighter steers for the colony's cell (the letter 'J') and reports its arrival there.
class tConvoy final : public nStory::tRoleShip<tConvoyBaseState> {
public:
    tConvoy();
    // Registered: the capture bonus is still to be earned, and the ship has not arrived.
    void mOnRegistered() override;
    void mOnStart() override;
    // Sets off (again) for the colony's cell at that speed; nothing when the host has no such cell.
    void mSteerForColony(float speed);

    std::int32_t fCaptureBonus = 1;
    std::int32_t fArrived = 0;
    // The victory has counted this freighter's arrival (once per freighter).
    bool fArrivalCounted = false;
};
class tColony final : public nStory::tRoleShip<tColonyBaseState> {
public:
    tColony();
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
class tConvoyTeamBaseState final : public tChildActorState<tConvoyTeam> {
    MISSION_STATE(tConvoyTeamBaseState)
};
class tColonyTeamBaseState final : public tChildActorState<tColonyTeam> {
    MISSION_STATE(tColonyTeamBaseState)
};
class tEnemyShipBaseState final : public nStory::tRoleShipState<tEnemyShip> {
    MISSION_STATE(tEnemyShipBaseState)
};
class tConvoyBaseState final : public nStory::tRoleShipState<tConvoy> {
    MISSION_STATE(tConvoyBaseState)

public:
    // Its own freighter arrived: it is marked arrived; one not owned by team 0 loses its capture
    // bonus and is ordered on at speed 20.
    void mOnShipArrived(tShipInfo* ship) override;
};
class tColonyBaseState final : public nStory::tRoleShipState<tColony> {
    MISSION_STATE(tColonyBaseState)
};
