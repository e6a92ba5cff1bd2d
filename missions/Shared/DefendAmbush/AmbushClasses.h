// The defend-and-ambush template whole, as the ambush skirmish plays it: the defending team with
// one ship by race, its first state (opening log, team 1's losses counted), the dormant fleet of
// five ships that wakes ship by ship once alerted, and the rating by the share of the fleet's value
// destroyed. The texts are the mission's, at the indexes below.
#pragma once

#include "Ambush.h"
#include "DefendFamily.h"

#include "Actor/State.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

namespace nAmbushTexts {

constexpr std::int32_t kFirstOpening = 4;  // race 0's opening log; the others follow
constexpr std::int32_t kDetected = 13;
constexpr std::int32_t kFirstHullClass = 14;  // hull class 3 woke
constexpr std::int32_t kLevel0 = 24;
constexpr std::int32_t kDisengaged = 29;
constexpr std::int32_t kShipsLost = 30;
constexpr std::int32_t kTeamLeft = 31;

}  // namespace nAmbushTexts

class tDefendTeamInitialState;
class tDefendVictoryCondition;
class tDefendVictoryState;
class tSuprisedTeamShipBaseState;

class tDefendTeam final
    : public tCreatesVictory<tEntersBaseState<nDefend::tDefendTeamBase, tDefendTeamInitialState>,
                             tDefendVictoryCondition> {
public:
    // One ship by the race of team 0 on start slot 0.
    void mCreateShips() override;

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override
    {
        return {nAmbushTexts::kLevel0, nAmbushTexts::kTeamLeft};
    }
};

class tDefendTeamInitialState final : public tChildActorState<tDefendTeam> {
    MISSION_STATE(tDefendTeamInitialState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};

// The dormant fleet: five named ships on start slots 9 to 13 by the race of team 0.
class tSuprisedTeam final : public tTeamInfo {
public:
    void mCreateShips() override;
};

class tSuprisedTeamShip final : public nDefend::tDormantShip<tSuprisedTeamShipBaseState> {};

// Asleep until the first damage report of the battle or a team-0 ship's arrival, then alerted:
// every 1.3 seconds a one-in-four chance to wake.
class tSuprisedTeamShipBaseState final : public tChildActorState<tSuprisedTeamShip> {
    MISSION_STATE(tSuprisedTeamShipBaseState)

public:
    void mOnShipArrived(tShipInfo* ship) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnTimer(std::int32_t timerID) override;
    bool mIsAlerted() const { return fAlerted != 0; }

private:
    void mAlert();
    std::uint8_t fAlerted = 0;
};

class tDefendVictoryCondition final : public tEntersBaseState<tVictoryCondition, tDefendVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tDefendVictoryState final : public nDefend::tDefendStateBase {
    MISSION_STATE(tDefendVictoryState)

public:
    tDefendVictoryState() : tDefendStateBase(300, 240, 150, 60, 0) {}

    void mOnShipDestroyed(tShipInfo* ship) override { mOnShipLost(ship); }
    void mOnShipCaptured(tShipInfo* ship) override { mOnShipLost(ship); }
    void mOnShipDisengaged(tShipInfo* ship) override;
    // 4 once the team's ships are all lost; else by the share of team 1's value destroyed.
    std::int32_t mGetResult(std::int32_t team) override;
    void mOnShipLost(tShipInfo* ship);
};
