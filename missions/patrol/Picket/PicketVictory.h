// tPicketVictoryState<tOwner, t>: what the one state of each of the six patrol victory conditions
// (tPlayerTeamVictoryState to tEnemyAlly2TeamVictoryState, PicketClasses.h) does: after every loss
// the records, the orders and a side check 3 s later; when a side is empty, stores queries and 3 s
// after that the end reasons of all six teams; levels and prestige.
#pragma once

#include "Script/BattleScope.h"
#include "Victory/VictoryState.h"

#include <cstdint>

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

    // Whether the score was added to a bonus already; once per class and battle.
    static tBattleScoped<bool> fScoreAdded;
};
