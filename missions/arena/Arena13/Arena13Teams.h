// The monster battle's classes: every team a tTeam1 flying one tMonster, the monster its side picks
// (A Rockgrazer, B Hollow Snare, C Hullgorger, D Glimmerwing, E Voidconch); a team that loses its
// monster is out, and the last team with a ship in play wins.
#pragma once

#include "Monster.h"
#include "TwoTeam.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

// The record of one battle.
struct tMonsterBrawlRecord {
    // Per team index 0..5: the team has lost its monster, or another team has won.
    nArena::tTeamFlags fTeamOut;

    // When exactly one team among 0..5 owns a ship in play, it wins and every other one is out and
    // loses.
    void mCheckEnd();
};
extern tBattleScoped<tMonsterBrawlRecord> gMonsterBrawlRecord;

// The design key of a side's monster ("M-RGL", "M-HSL", "M-HGL", "M-GWL", "M-VCL"); "" for any
// other side.
const char* mSideMonsterKey(std::int32_t side);

class tTeam1BaseState;
class tTeam1BaseVictory;
class tTeam1BaseVictoryState;

extern const nArena::tDebriefTexts kArena13Debrief;

// A team: its monster on the slot of its index; host ship records give it none.
class tTeam1 final : public nArena::tTwoTeam<tTeam1BaseState, tTeam1BaseVictory, kArena13Debrief> {
public:
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* /*record*/) override { return false; }
};

class tTeam1BaseState final : public tChildActorState<tTeam1> {
    MISSION_STATE(tTeam1BaseState)
};

class tTeam1BaseVictory final : public nArena::tArenaVictory<tTeam1BaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tTeam1BaseVictoryState final
    : public nArena::tLossVictoryState<nArena::tTwoTeamVictoryState<tTeam1BaseVictory>> {
    MISSION_STATE(tTeam1BaseVictoryState)

public:
    // A team that leaves runs the end check, so that the teams that stay get their results.
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    // 3 once the team is out, else 1.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    void mOnLoss(tShipInfo* ship, nArena::eLoss loss) override;
};
