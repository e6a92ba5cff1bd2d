// Saga10's classes on story template B: the QSV captain (team 2's tEnemyTeamShip) with his
// demand, deadline and three-level hail menu, his two escorts, the Corsan strike force (team 1)
// requested by a timer, and team 0's victory.
#pragma once

#include "Saga10Rules.h"
#include "StoryBPlayerTeam.h"
#include "StoryBRoles.h"
#include "StoryBVictory.h"

class tEnemyTeamBaseState;
class tEnemyTeamShipBaseState;
class tPlayerNPCTeamBaseState;
class tBaseVictoryState;

// Team 2: the captain and two escorts, sized by the difficulty.
class tEnemyTeam final : public tEntersBaseState<tTeamInfo, tEnemyTeamBaseState> {
public:
    void mCreateShips() override;
};
class tEnemyTeamShip final : public nStoryB::tMenuShipWith<tEnemyTeamShipBaseState> {
public:
    tEnemyTeamShip();
    // Escorts team 0's first ship, follows the damage reports and sends the signal 20.
    void mOnStart() override;
};
class tDumbEnemyShips final : public nStoryB::tMenuShip {
public:
    tDumbEnemyShips();
    void mOnStart() override;
};
// Team 1: no ships before the start; the strike force comes on its state's timer.
class tPlayerNPCTeam final : public tEntersBaseState<tTeamInfo, tPlayerNPCTeamBaseState> {};
class tPlayerNPCTeamShip final : public nStoryB::tMenuShip {
public:
    tPlayerNPCTeamShip();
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
    // Timer 1: the approach poll; timer 2: the deadline has passed.
    void mOnTimer(std::int32_t timerID) override;
    // Any damage report resets the captain's orders.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    // A HAIL or STALL answer restarts the running deadline.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;

    bool fHostile = false;
    // The demand has been made, so a deadline runs (until it passes).
    bool fDemanded = false;
};

class tPlayerNPCTeamBaseState final : public tChildActorState<tPlayerNPCTeam> {
    MISSION_STATE(tPlayerNPCTeamBaseState)

public:
    void mOnEnter() override;
    // Timer 0 requests the strike force.
    void mOnTimer(std::int32_t timerID) override;
};

class tBaseVictoryState final : public nStoryB::tStoryBVictoryState<tBaseVictory, nSaga10::tOutcome> {
    MISSION_STATE(tBaseVictoryState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    // SURRENDER ends the mission as lost.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};
