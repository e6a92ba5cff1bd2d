// The lone-ship battle's classes: the first team on side A flies the single ship (tTeam1 on side 0,
// tSingleShip), every other team a fleet ship (tTeam2 on side 1, tSuperFleetShip); every team's
// tCommonVictory follows the battle in one mission record. The single ship wins by disengaging,
// the fleet by destroying or capturing it.
#pragma once

#include "LoneShip.h"
#include "TwoTeam.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

// The record of one battle: its outcome and the ship numbering.
struct tLoneShipRecord {
    // The lone ship has been destroyed or captured, or the battle has no side-0 team (left).
    std::int32_t fLoneShipLost = 0;
    // The lone ship has disengaged.
    std::int32_t fLoneShipEscaped = 0;
    // Per team index 0..5: that fleet team has lost its last active ship and is left out of the
    // fleet's win.
    nArena::tTeamFlags fFleetTeamOut;
    // The lone ship's team has been created in this battle.
    std::uint8_t fLoneTeamCreated = 0;
    // The custom id of the next fleet ship: 1, 2, 3, ... over all fleet teams.
    std::int32_t fNextFleetID = 1;
    // The lone ship's team's host ship records so far.
    std::int32_t fLoneRecords = 0;

    // Ends the battle once it is decided: with the lone ship lost (or no side-0 team left in the
    // battle) the lone ship's side loses and every fleet team still in wins; with the lone ship
    // escaped its side wins and the fleet loses.
    void mCheckEnd();
};
extern tBattleScoped<tLoneShipRecord> gLoneShipRecord;

class tTeam1BaseState;
class tTeam2BaseState;
class tCommonVictory;
class tCommonVictoryBaseState;

extern const nArena::tDebriefTexts kArena10Debrief;

// The lone ship's team: every host ship record becomes a ship on slot 6 (letter M); the first is
// the lone ship (custom id 0), any further one carries no custom id the rules know.
class tTeam1 final : public nArena::tTwoTeam<tTeam1BaseState, tCommonVictory, kArena10Debrief> {
public:
    bool mAddShipFromRecord(const tShipRecord* record) override;
};

// A fleet team: every host ship record becomes a fleet ship on the slot of the record's team, with
// the battle's next fleet id.
class tTeam2 final : public nArena::tTwoTeam<tTeam2BaseState, tCommonVictory, kArena10Debrief> {
public:
    bool mAddShipFromRecord(const tShipRecord* record) override;
};

class tTeam1BaseState final : public tChildActorState<tTeam1> {
    MISSION_STATE(tTeam1BaseState)
};
class tTeam2BaseState final : public tChildActorState<tTeam2> {
    MISSION_STATE(tTeam2BaseState)
};

class tCommonVictory final : public nArena::tArenaVictory<tCommonVictoryBaseState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tCommonVictoryBaseState final
    : public nArena::tLossVictoryState<nArena::tLoneShipVictoryState<tCommonVictory>> {
    MISSION_STATE(tCommonVictoryBaseState)

public:
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    // 2 without such a team or for a side of neither role; the lone ship's side 3 once its ship is
    // lost (and has not escaped), else 1; a fleet team 1 once the lone ship is lost and it is still
    // in, else 3.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    void mOnLoss(tShipInfo* ship, nArena::eLoss loss) override;
};
