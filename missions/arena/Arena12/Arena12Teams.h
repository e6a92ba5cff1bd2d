// The random-class battle's teams and victory: one hull class and value budget drawn once per
// load, one ship of it for every team on its side's start slots, a card naming the ship, and the
// free-for-all's loss and last-side rules.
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

// The record of one battle: start positions, losses and alive flags, start slots by side.
struct tRandomBattleRecord : nArena::tStartDraw, nArena::tSideLedger, nArena::tSideSlots {
    std::int32_t fTeamCount = 0;

    void mCheckLastSideStanding() const;
};
extern tBattleScoped<tRandomBattleRecord> gRandomBattleRecord;

// The ship class of every battle of the plug-in's load: drawn once, and announced once.
struct tRandomShipClass {
    std::int32_t fShipClass = 3;
    std::int32_t fShipValue = 0;
    std::uint8_t fClassDrawn = 0;
    std::uint8_t fAnnounced = 0;  // the card naming the ship was shown in this load

    // Draws the class (Random(3, 12)) and then the value within the class's range, once a load.
    void mDrawShipClass(const tTeamRoster* roster);
};
extern tLoadScoped<tRandomShipClass> gRandomShipClass;

// The value range of each hull class 3 to 12.
struct tClassValues {
    std::int32_t fLow;
    std::int32_t fHigh;
};
tClassValues mClassValues(std::int32_t hullClass);

class tCommonTeamBaseState;
class tCommonBaseVictory;

class tCommonTeam : public nArena::tNumberingArenaTeam<tCommonTeamBaseState, tCommonBaseVictory> {
public:
    // Counts the team and draws a start position, as every free-for-all team does.
    tCommonTeam();

    // The team's one ship of the drawn class, on the next start slot of its side.
    void mCreateShips() override;
    // Host ship records give no ships.
    bool mAddShipFromRecord(const tShipRecord* /*record*/) override { return false; }
    void mOnDebrief(std::int32_t level) override;

private:
    std::int32_t fStartPosition = 0;
};

class tCommonTeamBaseState : public tChildActorState<tCommonTeam> {
    MISSION_STATE(tCommonTeamBaseState)

public:
    static constexpr std::int32_t kAnnouncementTimer = 1001;

    void mOnEnter() override;
    // Shows "You are in command of a " and the ship's name once a load.
    void mOnTimer(std::int32_t timerID) override;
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

    // A team's ship destroyed or disengaged is charged to the team that created it.
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    std::int32_t mGetResult(std::int32_t team) override;
};
