// Saga08, the legendary-captain raid: a story mission on the defend-and-ambush template. Team 0
// takes its ships from the host's set-up (all on one start letter drawn for the team); Kel'darrow's
// fleet (team 1) is bought by difficulty from team 0's value, lies dormant and powers up a few
// seconds into the battle; the level follows whether the leader and his escorts are gone; the
// result record names Saga07 as the next mission.
#pragma once

#include "Ambush.h"
#include "DefendFamily.h"

#include "Actor/State.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

namespace nSaga08 {

constexpr std::int32_t kFirstOpening = 3;
constexpr std::int32_t kPoweringUp = 12;
constexpr std::int32_t kFirstHullClass = 13;
constexpr std::int32_t kLevel0 = 23;
constexpr std::int32_t kDisengaged = 28;
constexpr std::int32_t kShipsLost = 29;
constexpr std::int32_t kTeamLeft = 30;
constexpr std::int32_t kTeamTitle = 31;
constexpr std::int32_t kLeaderID = 0;
constexpr std::int32_t kLastEscortID = 4;

// The level: 4 once the own ships are all lost; leader gone: 0 with an escort gone, else 1; leader
// there: 2 with an escort gone, else 3.
std::int32_t mRaidLevel(bool ownShipsLost, bool leaderGone, std::int32_t escortsGone);

// The fleet by difficulty: the leader's budget and hull class, the number of escorts and the share
// of team 0's value each escort gets (V / divisor, rounded toward zero).
struct tFleetPlan {
    std::int32_t fLeaderBudget;
    std::int32_t fLeaderHullClass;
    std::int32_t fEscorts;
    std::int32_t fDivisor;
};
tFleetPlan mFleetPlan(std::int32_t difficulty);

}  // namespace nSaga08

class tDefendTeamInitialState;
class tDefendVictoryCondition;
class tDefendVictoryState;
class tSuprisedTeamShipBaseState;

class tDefendTeam final
    : public tCreatesVictory<tEntersBaseState<nDefend::tDefendTeamBase, tDefendTeamInitialState>,
                             tDefendVictoryCondition> {
public:
    // A defending ship for each host record, all on the team's start slot.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // The campaign's result record: reward 300, next mission "Saga07", award bits 1024.
    void mOnFinalReport(tVictoryCondition* victory) override;

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override { return {nSaga08::kLevel0, nSaga08::kTeamLeft}; }
};

class tDefendTeamInitialState final : public tChildActorState<tDefendTeam> {
    MISSION_STATE(tDefendTeamInitialState)

public:
    void mOnEnter() override;
    // Timer 0: the opening log, then timer 2 after 0.5 s; timer 2: the fleet powers up (text 12).
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipDestroyed(tShipInfo* ship) override { nDefend::mCountEnemyDestroyed(fRoster, ship); }
    void mOnShipCaptured(tShipInfo* ship) override { nDefend::mCountEnemyCaptured(fRoster, ship); }
    void mOnShipDisengaged(tShipInfo* ship) override { nDefend::mCountEnemyDisengaged(ship); }
};

// Kel'darrow's fleet: the leader on slot 9 and two to four escorts after it.
class tSuprisedTeam final : public tTeamInfo {
public:
    void mCreateShips() override;
};

class tSuprisedTeamShip final : public nDefend::tDormantShip<tSuprisedTeamShipBaseState> {};

// Wakes after 7.0, 7.5, 8.0 or 8.5 seconds, announcing its hull class.
class tSuprisedTeamShipBaseState final : public tChildActorState<tSuprisedTeamShip> {
    MISSION_STATE(tSuprisedTeamShipBaseState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

class tDefendVictoryCondition final : public tEntersBaseState<tVictoryCondition, tDefendVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
    void mOnRegistered() override;

    std::uint8_t fLeaderGone = 0;
    std::int32_t fEscortsGone = 0;
};

class tDefendVictoryState final : public nDefend::tDefendStateBase {
    MISSION_STATE(tDefendVictoryState)

public:
    tDefendVictoryState() : tDefendStateBase(300, 240, 150, 60, 0) {}

    void mInit(tActor* owner, std::int32_t index) override;
    void mOnShipDestroyed(tShipInfo* ship) override { mOnShipLost(ship); }
    void mOnShipCaptured(tShipInfo* ship) override { mOnShipLost(ship); }
    void mOnShipDisengaged(tShipInfo* ship) override;
    std::int32_t mGetResult(std::int32_t team) override;
    void mOnShipLost(tShipInfo* ship);

private:
    // The leader or an escort of the fleet gone (destroyed, captured or disengaged).
    void mCountFleetLoss(const tShipInfo& ship);
    tDefendVictoryCondition* fCondition = nullptr;
};

class tSaga08 final : public nDefend::tDefendMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    // M 16, P to U 14.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // The first sixteen entries of team 0's name index are 2.
    void mFillNameIndex() override;
    void mFillStrengths() override;
};
