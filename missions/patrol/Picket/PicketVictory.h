// The six patrol victory conditions (tPlayerTeamVictory to tEnemyAlly2TeamVictory) and their one
// state each: after every loss the records, the orders and a side check 3 s later; when a side is
// empty, stores queries and 3 s after that the end reasons of all six teams; levels and prestige.
#pragma once

#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tTeamInfo;

template <std::int32_t kTeam>
class tPicketVictory : public tVictoryCondition {
public:
    static constexpr std::int32_t kTeamIndex = kTeam;
    tPicketVictory() = default;
    explicit tPicketVictory(tTeamInfo* team) : tVictoryCondition(team) {}
    // Creates, adds and enters the victory state.
    void mOnRegistered() override;
};

class tPlayerTeamVictory final : public tPicketVictory<0> {
public:
    using tPicketVictory::tPicketVictory;
};
class tPlayerAlly1TeamVictory final : public tPicketVictory<1> {
public:
    using tPicketVictory::tPicketVictory;
};
class tPlayerAlly2TeamVictory final : public tPicketVictory<2> {
public:
    using tPicketVictory::tPicketVictory;
};
class tEnemyTeamVictory final : public tPicketVictory<3> {
public:
    using tPicketVictory::tPicketVictory;
};
class tEnemyAlly1TeamVictory final : public tPicketVictory<4> {
public:
    using tPicketVictory::tPicketVictory;
};
class tEnemyAlly2TeamVictory final : public tPicketVictory<5> {
public:
    using tPicketVictory::tPicketVictory;
};

// Timer identifiers of the victory states: the side check ('$') and the end reasons ('%').
constexpr std::int32_t kSideCheckTimer = 36;
constexpr std::int32_t kResultsTimer = 37;

template <class tOwner, std::int32_t kTeam>
class tPicketVictoryState : public tChildActorVictoryState<tOwner> {
public:
    // The prestige of the five result levels in this deliverable; a team that left is worth 0.
    tPicketVictoryState();
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    // Only team 2's state records damage here.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    // A team that leaves may empty a side: the side check follows as after a loss.
    void mOnTeamLeft(std::int32_t a0, std::int32_t a1) override;
    void mOnTimer(std::int32_t timerID) override;
    // The level of team `team`'s end reason; the first query of the class adds the team's score.
    std::int32_t mGetResult(std::int32_t team) override;

    // The level of an end reason.
    static std::int32_t mRateEndReason(std::int32_t endReason);

private:
    void mAfterLoss();
    void mCheckSides();

    // Whether the score was added to a bonus already; once per class and load.
    static bool fScoreAdded;
};

class tPlayerTeamVictoryState final : public tPicketVictoryState<tPlayerTeamVictory, 0> {
    MISSION_STATE(tPlayerTeamVictoryState)
};
class tPlayerAlly1TeamVictoryState final : public tPicketVictoryState<tPlayerAlly1TeamVictory, 1> {
    MISSION_STATE(tPlayerAlly1TeamVictoryState)
};
class tPlayerAlly2TeamVictoryState final : public tPicketVictoryState<tPlayerAlly2TeamVictory, 2> {
    MISSION_STATE(tPlayerAlly2TeamVictoryState)
};
class tEnemyTeamVictoryState final : public tPicketVictoryState<tEnemyTeamVictory, 3> {
    MISSION_STATE(tEnemyTeamVictoryState)
};
class tEnemyAlly1TeamVictoryState final : public tPicketVictoryState<tEnemyAlly1TeamVictory, 4> {
    MISSION_STATE(tEnemyAlly1TeamVictoryState)
};
class tEnemyAlly2TeamVictoryState final : public tPicketVictoryState<tEnemyAlly2TeamVictory, 5> {
    MISSION_STATE(tEnemyAlly2TeamVictoryState)
};
