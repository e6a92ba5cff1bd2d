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
// Both escort team 0's first ship, follow the damage reports and send the signal 20.
class tEnemyTeamShip final : public nStoryB::tTeam0Escort<nStoryB::tMenuShipWith<tEnemyTeamShipBaseState>,
                                                          nStoryB::eEscortSignal::kSent> {
public:
    tEnemyTeamShip();
};
class tDumbEnemyShips final
    : public nStoryB::tTeam0Escort<nStoryB::tMenuShip, nStoryB::eEscortSignal::kSent> {
public:
    tDumbEnemyShips();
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

// Any damage report resets the captain's orders.
class tEnemyTeamShipBaseState final : public nStoryB::tOrdersResetByDamage<tEnemyTeamShip> {
    MISSION_STATE(tEnemyTeamShipBaseState)

public:
    // Starts polling for team 0's approach.
    void mOnEnter() override;
    // Timer 1: the approach poll; timer 2: the deadline has passed.
    void mOnTimer(std::int32_t timerID) override;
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
    void mOnShipDisengaged(tShipInfo* ship) override;
    // SURRENDER ends the mission as lost.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;

private:
    // The enemy beaten once none of its ships is in play, and by every capture of one; team 0's own
    // losses.
    void mOnShipLost(tShipInfo& ship, nStory::eLossKind kind) override;
};
