// The team assault's classes on the base-assault shapes: two sides, each with a starbase (the
// defenders' 1003 brought by the Defense Team, index 4; the attackers' 1007 by the Attack Team,
// index 5); a lost ship is replaced at its side's replacement letter, a disengaged one taken out
// of play; the first side to destroy the other's starbase wins.
#pragma once

#include "AssaultClasses.h"
#include "AssaultShapes.h"

#include "Script/BattleScope.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

struct tTeamRecord;

// The record of one battle.
struct tTeamAssaultRecord {
    std::int32_t fAttackTeams = 0;  // tAttackTeam objects created
    std::int32_t fDefendTeams = 0;  // tDefendTeam objects created
    std::uint8_t fAttackBaseLost = 0;
    std::uint8_t fDefendBaseLost = 0;

    // A starbase lost: every team among 0..5 still without a result ends, 8 on the side that
    // destroyed it and 4096 on the other (the defenders' starbase judged first).
    void mCheckEnd() const;
    // 2 without such a team or on another side; 1 for a side whose enemy lost its starbase, else 3.
    std::int32_t mLevel(std::int32_t team) const;
};
extern tBattleScoped<tTeamAssaultRecord> gTeamAssaultRecord;
// The team assault's debrief texts.
extern const nArena::tDebriefTexts kArena14Debrief;

// The starbase design of a side by the race of its first human team: "V-SB" to "Z-SB" for races 0
// to 7, "W-SB" for any other.
const char* mTeamAssaultStarbase(std::int32_t race);

// The classes of AssaultClasses.h in the team assault:
// - tAttackTeam::mCreateShips: alone on its side, one generated ship for each defending team
//   beyond the first; the Attack Team (index 5) then brings the attackers' starbase. The Attack
//   Team takes no host ship (mAddShipFromRecord).
// - tDefendTeam: the same with the sides exchanged; the Defense Team (index 4) brings the
//   defenders' starbase.
// - tAttackShipBaseState, tDefendShipBaseState: their own ship destroyed, its owner asks for a
//   replacement of the same class and id at the side's replacement letter; disengaged, the ship is
//   taken out of play.

class tStarbaseBaseState final : public tChildActorState<tStarbase> {
    MISSION_STATE(tStarbaseBaseState)
};

class tBaseVictoryState final : public nArena::tTwoTeamVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    std::int32_t mGetResult(std::int32_t team) override;
};

// The team assault's teams: a record on side 0 or 1 makes a team of that side's class, its race
// the record's (none given: rand() % 8), counted in the record.
void mAddTeamAssaultTeam(tTeamRoster& roster, const tTeamRecord& record);
