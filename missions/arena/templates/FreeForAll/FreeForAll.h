// The free-for-all template: up to six teams on sides 0..5, each starting on a start position
// drawn at random with the ships its players bring; a team that has lost as many counted ships as
// it requested is out (told so, result 4096), and the last side standing wins (result 8).
#pragma once

#include "ArenaActors.h"
#include "ArenaRecords.h"
#include "BySideMission.h"
#include "CommonShip.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

// The record of one battle, shared by every team and victory state of the battle.
struct tFreeForAllRecord : nArena::tStartDraw, nArena::tSideLedger {
    std::int32_t fTeamCount = 0;  // tCommonTeam objects constructed so far

    // When no two teams still in the battle stand on different sides, every one of them ends
    // with 8. Walks every team index, whichever teams were created.
    void mCheckLastSideStanding() const;
};
extern tBattleScoped<tFreeForAllRecord> gFreeForAllRecord;

class tCommonTeamBaseState;
class tCommonBaseVictory;

class tCommonTeam : public nArena::tNumberingArenaTeam<tCommonTeamBaseState, tCommonBaseVictory> {
public:
    // Counts the team and draws its start position.
    tCommonTeam();

    // Requests the record's ship at the team's start position with the next custom id (200, 201,
    // ...); the count of records grows whether or not the host created the ship.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnDebrief(std::int32_t level) override;

    std::int32_t mGetStartPosition() const { return fStartPosition; }

private:
    std::int32_t fStartPosition = 0;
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

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    // 2 without such a team, 3 when it has lost every ship it requested, else 1.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    // Counts a loss of `charged` when it is this state's team and the ship is one of its first
    // three; eliminates the team once its losses reach its requested ships.
    void mChargeLoss(const tShipInfo& ship, std::int32_t charged);
};

// The template's mission operations.
using tFreeForAllMission = nArena::tBySideMission<tCommonTeam, tFreeForAllRecord, &gFreeForAllRecord>;
