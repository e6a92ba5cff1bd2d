// The ship ladder's record, team and victory: the mission supplies every ship, from a frigate up
// to a dreadnought; a team whose dreadnought is lost is out, and the last side standing wins.
#pragma once

#include "ArenaActors.h"
#include "ArenaRecords.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

namespace nLadder {

constexpr std::int32_t kStages =
    6;  // frigate, destroyer, light and heavy cruiser, heavy battlecruiser, dreadnought

// One rung: the ship's hull class, custom id and request flags.
struct tRung {
    std::int32_t fHullClass;
    std::int32_t fCustomID;
    std::int32_t fFlags;
};
// The rung of stage 1..6; stage 1 for any other.
const tRung& mRung(std::int32_t stage);
// Team `team` requests the ship of that stage on a newly drawn start position; nothing for a
// stage outside 1..6.
void mRequestStage(tTeamInfo& team, std::int32_t stage);

}  // namespace nLadder

// The record of one battle.
struct tLadderRecord : nArena::tStartDraw, nArena::tSideLedger {
    std::int32_t fTeamCount = 0;
    std::uint8_t fStageLost[nLadder::kStages][nArena::kRecordTeams] = {};

    // Stages 1..6; nothing (or false) outside 1..6 or for a team outside 0..5.
    void mSetStageLost(std::int32_t stage, std::int32_t team);
    bool mIsStageLost(std::int32_t stage, std::int32_t team) const;
    bool mIsDreadnoughtLost(std::int32_t team) const { return mIsStageLost(nLadder::kStages, team); }
    void mCheckLastSideStanding() const;
};
extern tBattleScoped<tLadderRecord> gLadderRecord;

class tCommonTeamBaseState;
class tCommonBaseVictory;

class tCommonTeam : public nArena::tArenaTeam<tCommonTeamBaseState, tCommonBaseVictory> {
public:
    tCommonTeam();

    // The stage-1 frigate.
    void mCreateShips() override;
    // The free-for-all start, then the empty start text.
    void mStart() override;
    bool mAddShipFromRecord(const tShipRecord* /*record*/) override { return false; }
    void mOnDebrief(std::int32_t level) override;
};

class tCommonTeamBaseState : public tChildActorState<tCommonTeam> {
    MISSION_STATE(tCommonTeamBaseState)
};

class tCommonBaseVictoryState;

class tCommonBaseVictory : public nArena::tArenaVictory<tCommonBaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tCommonBaseVictoryState : public tChildActorVictoryState<tCommonBaseVictory> {
    MISSION_STATE(tCommonBaseVictoryState)

public:
    tCommonBaseVictoryState() : tChildActorVictoryState(100, 100, 0, 0, 0, 0) {}

    // The team's dreadnought (custom id 205) destroyed or disengaged puts the team out.
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    // 3 once the team's dreadnought is lost, else 1.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    void mLoseDreadnought(const tShipInfo* ship);
};
