// Duel08, the device chase: the single-player duel. The player's crippled Aurelis (team 0) must
// taunt Zorvan's Steadfast (team 1, the computer's) within 30 seconds and destroy it; badly hit, the
// Steadfast arms the Seedfire device, whose blast also takes the Aurelis when it is close.
#pragma once

#include "FilmDuel.h"

#include "Actor/State.h"
#include "FamilyClasses.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

namespace nDuel08 {

constexpr std::int32_t kFirstOfficer = 4;
constexpr std::int32_t kIntroText = 9;
constexpr std::int32_t kSurrenderOption = 11;
constexpr std::int32_t kTauntOption = 12;
constexpr std::int32_t kSurrenderReply = 13;
constexpr std::int32_t kTauntReply = 14;
constexpr std::int32_t kEnergyBuildUp = 15;
constexpr std::int32_t kLevel0 = 16;
constexpr std::int32_t kForfeit = 23;
constexpr std::int32_t kNameText = 24;
// The taunt's deadline, and the blast's reach from the Steadfast.
constexpr float kTauntDeadline = 30.0f;
constexpr float kBlastRadius = 30.0f;

// Whether a distance the host reports puts the Aurelis inside the blast: a finite distance from 0
// up to, not including, the radius; anything else (negative, not a number) is no answer.
bool mInBlast(float distance);
// Team 0's level: lost (4) after a surrender or without the Steadfast destroyed; else 2 when the
// Aurelis was lost too, 1 otherwise.
std::int32_t mChaseLevel(bool surrendered, bool enemyLost, bool ownLost);

}  // namespace nDuel08

class tAurelisTeamInitialState;
class tAurelisTeamShipInitialState;
class tSteadfastTeamShipInitialState;
class tSteadfastTeamShipSeedfireState;
class tAurelisTeamVictoryCondition;
class tAurelisTeamVictoryState;

// The rated result record of either team (no reward, no next mission); none without a condition.
template <class tBase>
class tChaseTeam : public tBase {
public:
    void mOnFinalReport(tVictoryCondition* victory) override
    {
        if (victory) {
            FillRatedResult(*this->mGetResultRecord(), *victory, this->mGetIndex(), 0);
        }
    }

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override { return {nDuel08::kLevel0, nDuel08::kForfeit}; }
};

class tAurelisTeamShip final : public tEntersBaseState<tShipInfo, tAurelisTeamShipInitialState> {
public:
    void mOnStart() override;
};

// The Steadfast: team 0's menu offers "Surrender" and "Taunt" for it 0.75 s into the battle.
class tSteadfastTeamShip final : public nFilmDuel::tShipStartHook<> {
public:
    void mOnRegistered() override;
    void mAfterRegistered() override;
};

class tAurelisTeam final
    : public tChaseTeam<tCreatesVictory<
          tEntersBaseState<nFilmDuel::tAurelisTeamOf<tAurelisTeamShip>, tAurelisTeamInitialState>,
          tAurelisTeamVictoryCondition>> {};

// The computer's Steadfast team: no state, no victory condition.
class tSteadfastTeam final : public tChaseTeam<nFilmDuel::tSteadfastTeamOf<tSteadfastTeamShip>> {};

class tAurelisTeamInitialState final : public tChildActorState<tAurelisTeam> {
    MISSION_STATE(tAurelisTeamInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestIntroTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
};

class tAurelisTeamShipInitialState final : public tChildActorState<tAurelisTeamShip> {
    MISSION_STATE(tAurelisTeamShipInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestStoresTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
    // The Steadfast destroyed within the blast radius takes the Aurelis with it.
    void mOnShipDestroyed(tShipInfo* ship) override;
};

class tSteadfastTeamShipInitialState final : public tChildActorState<tSteadfastTeamShip> {
    MISSION_STATE(tSteadfastTeamShipInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestStoresTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};

class tSteadfastTeamShipSeedfireState final : public nFilmDuel::tSeedfireState<tSteadfastTeamShip> {
    MISSION_STATE(tSteadfastTeamShipSeedfireState)
};

class tAurelisTeamVictoryCondition final
    : public tEntersBaseState<tVictoryCondition, tAurelisTeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tAurelisTeamVictoryState final : public tChildActorVictoryState<tAurelisTeamVictoryCondition> {
    MISSION_STATE(tAurelisTeamVictoryState)

public:
    tAurelisTeamVictoryState() : tChildActorVictoryState(400, 200, 0, 0, 0, 0) {}

    void mOnEnter() override;
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    std::int32_t mGetResult(std::int32_t team) override;

private:
    std::uint8_t fTaunted = 0;
    std::uint8_t fSurrendered = 0;
    std::uint8_t fEnemyLost = 0;
    std::uint8_t fOwnLost = 0;
};

class tDuel08 final : public nFilmDuel::tDuelMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
};
