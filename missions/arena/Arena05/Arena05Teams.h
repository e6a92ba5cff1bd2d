// The timed battle's teams and victory: ships start on their side's three start slots, losses count
// as in the free-for-all, and the time limit or a player who leaves ends the battle as a draw.
#pragma once

#include "ArenaActors.h"
#include "ArenaRecords.h"
#include "CommonShip.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

// The record of one battle.
struct tTimedBattleRecord : nArena::tSideLedger, nArena::tSideSlots {
    static constexpr std::int32_t kDefaultLimit = 20;  // minutes

    std::int32_t fTeamCount = 0;  // tCommonTeam objects constructed so far
    std::int32_t fTimeLimit = 0;  // minutes, written on every read

    // Reads the limit: the number after the "=" of the line after "[Arena05]" in the script
    // folder's settings file; 20 when the file, the section or a number in 1..99 is missing.
    std::int32_t mReadTimeLimit();
    std::int32_t mGetTimeLimit() { return mReadTimeLimit(); }
    // When one side is left, its teams end with 8 and every other team with 4096.
    void mCheckLastSideStanding() const;
};
extern tBattleScoped<tTimedBattleRecord> gTimedBattleRecord;

class tCommonTeamBaseState;
class tCommonBaseVictory;

class tCommonTeam : public nArena::tNumberingArenaTeam<tCommonTeamBaseState, tCommonBaseVictory> {
public:
    tCommonTeam();

    // The record's ship on the next start slot of the team's side, custom ids 200, 201, ...
    bool mAddShipFromRecord(const tShipRecord* record) override;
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
    static constexpr std::int32_t kTimeLimitTimer = 1001;

    tCommonBaseVictoryState() : tChildActorVictoryState(100, 100, 0, 0, 0, 0) {}

    // On the authoritative side: the time-limit timer, limit x 60 seconds.
    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    // Whichever team left, this state's team ends (a draw for everyone).
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    void mOnTimer(std::int32_t timerID) override;
    // 2 without such a team or once the battle was drawn; 3 when the team lost every ship it
    // requested; else 1.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    void mChargeLoss(const tShipInfo* ship);
    // This state's team (0..5) is shown the notice and ends the drawn battle.
    void mEndDrawn(std::uint8_t& flag, std::int32_t notice);

    std::uint8_t fTimeUp = 0;
    std::uint8_t fPlayerLeft = 0;
};
