// Duel02, the lone-defender skirmish: one defending ship (team 0) caught by three enemy squadrons
// (teams 1 to 3). The battle ends when the defender is out or three enemy ships are out of the
// battle; the level counts the enemy losses and whether the defender escaped.
#pragma once

#include "DefendFamily.h"
#include "DefendShip.h"

#include "Actor/State.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

namespace nDuel02 {

constexpr std::int32_t kFirstOpening = 4;
constexpr std::int32_t kLevel0 = 13;
constexpr std::int32_t kTeamLeft = 20;
constexpr std::int32_t kNameText = 21;
// Enemy ships out of the battle that end it.
constexpr std::int32_t kEnemyLossesToEnd = 3;

// The level from the enemy losses n and whether the defender escaped.
std::int32_t mLoneDefenderLevel(std::int32_t losses, bool escaped);
// The end reason of teams 0 to 2: 8 with two or more enemy losses, else 4096.
std::int32_t mLoneDefenderResult(std::int32_t losses);

}  // namespace nDuel02

// The counter object of this mission: teams and enemy ships out (destroyed, or captured or
// disengaged); no ship counts itself.
class tWorldConditions final : public nDefend::tCounters {
public:
    // When the defender is out or three or more enemy ships are out, teams 0 to 2 end.
    void mCheckEnd() override;
    std::int32_t mGetShipsCreated() const { return fShips->fCreated; }
    void mAddShip() { fShips->mAdd(); }
    std::int32_t mGetKilled() const { return fShips->fKilled; }
    std::int32_t mGetDisengaged() const { return fShips->fDisengaged; }
    void mCountKilled() { fShips->mCountKilled(); }
    // A disengaged (or captured) enemy is out of the battle and no longer alive.
    void mCountDisengaged()
    {
        fShips->mRemove();
        fShips->mCountDisengaged();
    }
    std::int32_t mGetLosses() const { return fShips->fKilled + fShips->fDisengaged; }

private:
    tBattleScoped<nDefend::tShipCounts> fShips;
};

class tDefendTeamInitialState;
class tDefendVictoryCondition;
class tDefendVictoryState;

class tDefendTeam final
    : public tCreatesVictory<tEntersBaseState<nDefend::tDefendTeamBase, tDefendTeamInitialState>,
                             tDefendVictoryCondition> {
public:
    // One ship by the race of team 0 on start slot 0; none for a race without a design.
    void mCreateShips() override;

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override { return {nDuel02::kLevel0, nDuel02::kTeamLeft}; }
};

class tDefendTeamInitialState final : public tChildActorState<tDefendTeam> {
    MISSION_STATE(tDefendTeamInitialState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

class tDefendTeamShip final : public nDefend::tDefendShipBase {
public:
    void mOnStart() override;
};

// The enemy squadron of team index t (1, 2 or 3).
template <std::int32_t t>
class tTrevaskTeam : public tTeamInfo {
public:
    void mCreateShips() override;
};
class tTrevaskTeam1 final : public tTrevaskTeam<1> {};
class tTrevaskTeam2 final : public tTrevaskTeam<2> {};
class tTrevaskTeam3 final : public tTrevaskTeam<3> {};

class tTrevaskShip final : public tShipInfo {
public:
    void mOnStart() override;
};

class tDefendVictoryCondition final : public tEntersBaseState<tVictoryCondition, tDefendVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tDefendVictoryState final : public nDefend::tDefendStateBase {
    MISSION_STATE(tDefendVictoryState)

public:
    tDefendVictoryState() : tDefendStateBase(300, 240, 150, 60, 0) {}

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    std::int32_t mGetResult(std::int32_t team) override;
    void mOnShipLost(tShipInfo* ship);

protected:
    void mOnEscaped() override { fEscaped = 1; }

private:
    std::uint8_t fEscaped = 0;
};

class tDuel02 final : public nDefend::tDefendMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;

protected:
    void mStartRelations() override;
};
