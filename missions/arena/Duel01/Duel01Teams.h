// The lone-ship skirmish's classes: the lone ship's team (team 0, tTeam1, its one tSingleShip) and
// the five fleet teams (tTeam2, tSuperFleetShip), each with a tCommonVictory whose counters follow
// every loss of the battle; the lone ship wins by disengaging, the fleet by destroying or
// capturing it, and the lone ship's team earns 1000 for every fleet ship lost.
#pragma once

#include "LoneShip.h"
#include "TwoTeam.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

// The record of one battle: how many host ship records the lone ship's team has seen.
struct tDuelRecord {
    std::int32_t fLoneRecords = 0;
};
extern tBattleScoped<tDuelRecord> gDuelRecord;

class tTeam1BaseState;
class tTeam2BaseState;
class tCommonVictory;
class tCommonVictoryBaseState;

// The lone ship's team: only the battle's first host ship record becomes a ship.
class tTeam1 final : public nArena::tTwoTeamOf<tTeam1BaseState, tCommonVictory> {
public:
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // The level's title, then the lone ship's debrief of that level.
    void mOnDebrief(std::int32_t level) override;
};

// A fleet team: every host ship record becomes a fleet ship on the slot of the record's team.
class tTeam2 final : public nArena::tTwoTeamOf<tTeam2BaseState, tCommonVictory> {
public:
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // The level's title, then the fleet's debrief of that level.
    void mOnDebrief(std::int32_t level) override;
};

class tTeam1BaseState final : public tChildActorState<tTeam1> {
    MISSION_STATE(tTeam1BaseState)
};
class tTeam2BaseState final : public tChildActorState<tTeam2> {
    MISSION_STATE(tTeam2BaseState)
};

// Every team's victory condition, with the battle's counters as this condition has seen them (all
// 0 once it is registered). Every condition sees every ship event, so all hold the same values.
class tCommonVictory final : public nArena::tArenaVictory<tCommonVictoryBaseState> {
public:
    using tEntersBaseState::tEntersBaseState;

    void mOnRegistered() override;

    // The lone ship has been destroyed or captured and its team has no active ship left.
    std::int32_t fLoneShipLost = 0;
    // The lone ship has disengaged.
    std::int32_t fLoneShipEscaped = 0;
    // Fleet ships destroyed, captured or disengaged so far.
    std::int32_t fFleetLosses = 0;
};

class tCommonVictoryBaseState final
    : public nArena::tLossVictoryState<nArena::tLoneShipVictoryState<tCommonVictory>> {
    MISSION_STATE(tCommonVictoryBaseState)

public:
    // The lone ship's team left: its ship is out of the battle as if lost, and the fleet wins.
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    // 2 without such a team or for a side of neither role. The lone ship's team: 3 or 4 once its
    // ship is lost for good, else 0 or 1; a fleet team: 1 or 0 once the lone ship is lost, else 4
    // or 3; the first of each pair when fleet ships were lost.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    void mOnLoss(tShipInfo* ship, nArena::eLoss loss) override;
    void mOnLoneShipLost(const tShipInfo& ship, nArena::eLoss loss);
    void mOnLoneShipEscaped();
    void mOnFleetShipLost(const tShipInfo& ship, nArena::eLoss loss);
    // This state's team ends with `result`, when it is one of the battle's teams 0..5.
    void mEndOwnTeam(std::int32_t result);
};
