// Saga13's classes on story template B: the Velmari starship's team (team 1), which requests its
// ship on a timer, the medical freighter (team 2's tNPC1TeamShip), and team 0's victory.
#pragma once

#include "Saga13Rules.h"
#include "StoryBPlayerTeam.h"
#include "StoryBRoles.h"
#include "StoryBVictory.h"

class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tNPC1ShipBaseState;
class tBaseVictoryState;

// Team 1: no ships before the start; the starship comes on its state's timer.
class tEnemyTeam final : public tEntersBaseState<tTeamInfo, tEnemyTeamBaseState> {};
// Team 2: the freighter, of a design by difficulty.
class tNPC1Team final : public tEntersBaseState<tTeamInfo, tNPC1TeamBaseState> {
public:
    void mCreateShips() override;
};
class tNPC1TeamShip final : public tEntersBaseState<tShipInfo, tNPC1ShipBaseState> {
public:
    void mOnStart() override { nStoryB::mFreighterStart(*this); }
};

class tBaseVictory final : public nStoryB::tStoryBVictory<tBaseVictoryState> {
public:
    using tStoryBVictory::tStoryBVictory;
};
class tPlayerTeam final : public nStoryB::tStoryBPlayerTeamOf<tBaseVictory> {};

class tEnemyTeamBaseState final : public tChildActorState<tEnemyTeam> {
    MISSION_STATE(tEnemyTeamBaseState)

public:
    void mOnEnter() override;
    // Timer 2 requests the starship and announces it.
    void mOnTimer(std::int32_t timerID) override;
};
class tNPC1TeamBaseState final : public tChildActorState<tNPC1Team> {
    MISSION_STATE(tNPC1TeamBaseState)
};
class tNPC1ShipBaseState final : public nStoryB::tFreighterState<tNPC1TeamShip> {
    MISSION_STATE(tNPC1ShipBaseState)
};

class tBaseVictoryState final : public nStoryB::tStoryBVictoryState<tBaseVictory, nSaga13::tOutcome> {
    MISSION_STATE(tBaseVictoryState)

public:
    void mOnShipDisengaged(tShipInfo* ship) override;

private:
    // The starship's loss; any team-0 ship destroyed fails the test, a captured one is an own loss;
    // the freighter destroyed or captured.
    void mOnShipLost(tShipInfo& ship, nStory::eLossKind kind) override;
    // Team 0 wins once both target teams own nothing in play.
    void mEndWhenBothTeamsOut();
    void mOnStarshipLoss();
};
