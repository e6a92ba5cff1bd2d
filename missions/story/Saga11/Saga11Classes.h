// Saga11's classes on story template B: the QSV blockade (team 2: the leader with his warning and
// menu, two escorts), the three freighters of sick crew (team 1's tPlayerNPCTeamShips, custom ids
// 0 to 2) that run for the starbase and can be turned back, the Velmari starbase (team 3), and
// team 0's victory with the arrivals.
#pragma once

#include "Saga11Rules.h"
#include "StoryBPlayerTeam.h"
#include "StoryBRoles.h"
#include "StoryBVictory.h"

class tEnemyTeamBaseState;
class tEnemyTeamShipBaseState;
class tPlayerNPCTeamBaseState;
class tPlayerNPCTeamShipBaseState;
class tBaseVictoryState;

// Team 2: the blockade leader and two escorts, sized by the difficulty.
class tEnemyTeam final : public tEntersBaseState<tTeamInfo, tEnemyTeamBaseState> {
public:
    void mCreateShips() override;
};
class tEnemyTeamShip final : public nStoryB::tMenuShipWith<tEnemyTeamShipBaseState> {
public:
    tEnemyTeamShip();
    // Follows the damage reports; no orders.
    void mOnStart() override;
};
class tDumbEnemyShips final : public nStoryB::tMenuShip {
public:
    tDumbEnemyShips();
    void mOnStart() override;
};
// Team 1: the three freighters.
class tPlayerNPCTeam final : public tEntersBaseState<tTeamInfo, tPlayerNPCTeamBaseState> {
public:
    void mCreateShips() override;
};
class tPlayerNPCTeamShips final : public nStoryB::tMenuShipWith<tPlayerNPCTeamShipBaseState> {
public:
    tPlayerNPCTeamShips();
    // A computer-controlled freighter runs for its start slot's second cell, by the starbase.
    void mOnStart() override;
};
// Team 3: the starbase; neither has a state.
class tVelBaseTeam final : public tTeamInfo {
public:
    void mCreateShips() override;
};
class tVelStarBase final : public nStoryB::tMenuShip {
public:
    tVelStarBase();
    void mOnStart() override;
};

class tBaseVictory final : public nStoryB::tStoryBVictory<tBaseVictoryState> {
public:
    using tStoryBVictory::tStoryBVictory;
};
class tPlayerTeam final : public nStoryB::tStoryBPlayerTeamOf<tBaseVictory> {};

class tEnemyTeamBaseState final : public tChildActorState<tEnemyTeam> {
    MISSION_STATE(tEnemyTeamBaseState)
};
class tEnemyTeamShipBaseState final : public tChildActorState<tEnemyTeamShip> {
    MISSION_STATE(tEnemyTeamShipBaseState)

public:
    // Starts polling for team 0's approach.
    void mOnEnter() override;
    // Timer 1: the approach poll, the warning and the leader's talk.
    void mOnTimer(std::int32_t timerID) override;
    // A damage report silences the leader's menu and resets his orders.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};
class tPlayerNPCTeamBaseState final : public tChildActorState<tPlayerNPCTeam> {
    MISSION_STATE(tPlayerNPCTeamBaseState)
};
class tPlayerNPCTeamShipBaseState final : public tChildActorState<tPlayerNPCTeamShips> {
    MISSION_STATE(tPlayerNPCTeamShipBaseState)

public:
    // DISENGAGE, on whichever freighter it was chosen, turns this one back when it is
    // computer-controlled.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};

class tBaseVictoryState final : public nStoryB::tStoryBVictoryState<tBaseVictory, nSaga11::tOutcome> {
    MISSION_STATE(tBaseVictoryState)

public:
    void mOnShipDisengaged(tShipInfo* ship) override;
    // A freighter (custom id 0, 1 or 2) at its cell by the starbase.
    void mOnShipReachedCell(tShipInfo* ship) override;

private:
    // A destroyed freighter counts as lost (a captured one does not); the blockade beaten wins;
    // team 0's own losses.
    void mOnShipLost(tShipInfo& ship, nStory::eLossKind kind) override;
};
