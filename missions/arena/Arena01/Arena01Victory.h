// The historical co-operative mission's end of battle: all human teams win or lose together.
// gBattleOutcome decides: no enemy-block ship left, the human side wins; no human ship left, it
// loses; some scenarios' marked ships decide at once. Only the human teams have a victory
// condition, so only they are reported; their victory state also ends one team early when it has
// nothing left to fly.
#pragma once

#include "FamilyClasses.h"

#include "Script/BattleScope.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tTeamRoster;

// End reasons the mission sets beyond won and lost.
constexpr std::int32_t kEndOwnShipsDisengaged = 256;
constexpr std::int32_t kEndOwnShipsDestroyed = 0x20000;
constexpr std::int32_t kEndOwnShipsCaptured = 0x40000;

struct tBattleOutcome {
    bool fOver = false;  // the battle is decided
    bool fWon = false;   // the human side won

    // On the authoritative side: no ship in play of the enemy blocks (6 to 9) that they own, the
    // human side wins; none of the human teams (0 to 5) that they own, it loses. When both sides
    // are empty in one check the human side loses, reported once.
    void mCheck();
    // Every human team 0 to 5 ends with 8 (won) or 4096 (lost).
    void mWin();
    void mLose();

    // Ships in play in the lists of teams first..last whose current owner is one of them.
    static std::int32_t mCountSide(const tTeamRoster& roster, std::int32_t first, std::int32_t last);
};

// A record of one battle: every battle starts undecided.
extern tBattleScoped<tBattleOutcome> gBattleOutcome;

class tHumanTeamVictoryState;

// The victory condition of each human team: it enters its one victory state when registered.
class tHumanTeamVictory final : public tEntersBaseState<tVictoryCondition, tHumanTeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tHumanTeamVictoryState : public tChildActorVictoryState<tHumanTeamVictory> {
    MISSION_STATE(tHumanTeamVictoryState)

public:
    static constexpr std::int32_t kCheckTimer = 1;

    tHumanTeamVictoryState() : tChildActorVictoryState(100, 100, 0, 0, 0, 0) {}

    // Once for each scenario that is on: the team ends with 0x20000 when it owns no active ship,
    // and the end check follows a second later.
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnAuthorityGranted() override;
    void mOnTimer(std::int32_t timerID) override;
    // Level 0 once the human side won, else 4.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    // The team's end reason when it owns no active ship; then the check timer.
    void mEndWhenEmpty(std::int32_t endReason);
};
