// Duel04, the rebel squadron: the player's cruiser (team 0) meets three rebel ships (team 1, a
// leader and two escorts) that take it for one of their own until the player hails the leader
// and refuses to join, or until any rebel ship is hit. The player wins by taking all three.
#pragma once

#include "FilmDuel.h"

#include "Actor/State.h"
#include "FamilyClasses.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

namespace nDuel04 {

constexpr std::int32_t kIntroText = 8;
constexpr std::int32_t kGreetingText = 9;
constexpr std::int32_t kHailOption = 10;
constexpr std::int32_t kTauntOption = 11;
constexpr std::int32_t kHailReply = 12;
constexpr std::int32_t kTauntReply = 13;
constexpr std::int32_t kLevel0 = 14;
constexpr std::int32_t kForfeit = 21;
constexpr std::int32_t kNameText = 22;
constexpr std::int32_t kRebels = 3;  // custom ids 0 (the leader), 1 and 2 (the escorts)

// The player's level from the rebels destroyed or captured and whether its ship was lost.
std::int32_t mSquadronLevel(std::int32_t down, bool playerLost);

}  // namespace nDuel04

class tPlayerTeamInitialState;
class tPlayerTeamShipInitialState;
class tPlayerTeamVictoryCondition;
class tPlayerTeamVictoryState;
class tRebelTeamLeaderShipInitialState;
class tRebelTeamFlunkyShipInitialState;

class tPlayerTeam final
    : public tCreatesVictory<tEntersBaseState<nFilmDuel::tDuelTeam, tPlayerTeamInitialState>,
                             tPlayerTeamVictoryCondition> {
public:
    // The cruiser "T-C7" "DXR Slayer" on start slot 0.
    void mCreateShips() override;

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override { return {nDuel04::kLevel0, nDuel04::kForfeit}; }
};

class tPlayerTeamInitialState final : public tChildActorState<tPlayerTeam> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestIntroTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
};

class tPlayerTeamShip final
    : public tEntersBaseState<nFilmDuel::tShipStartHook<>, tPlayerTeamShipInitialState> {};

class tPlayerTeamShipInitialState final : public tChildActorState<tPlayerTeamShip> {
    MISSION_STATE(tPlayerTeamShipInitialState)
};

// The squadron: three ships by difficulty on start slot 11; no state, no victory condition.
class tRebelTeam final : public nFilmDuel::tDuelTeam {
public:
    void mCreateShips() override;

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override { return {nDuel04::kForfeit, nDuel04::kForfeit}; }
};

// A rebel ship: at its start it is sent the value 20, subscribed to damage reports and, under a
// computer owner, sent to its cell.
template <class S>
class tRebelShip : public tEntersBaseState<tShipInfo, S> {
public:
    void mOnStart() override;
};

// The leader offers team 0 "Hail" (level 0) and "Taunt" (level 1); it starts at level 2, where
// nothing is offered.
class tRebelTeamLeaderShip final : public tRebelShip<tRebelTeamLeaderShipInitialState> {
public:
    void mAfterRegistered() override;
};

class tRebelTeamFlunkyShip final : public tRebelShip<tRebelTeamFlunkyShipInitialState> {
public:
    void mAfterRegistered() override;
};

// What the leader's and the escorts' states share: friendly until the first hit on a team-1 ship
// (or the leader's refused hail), then hostile for good.
template <class tShip>
class tRebelShipState : public tChildActorState<tShip> {
public:
    void mOnEnter() override { fHostile = 0; }
    // A computer-controlled rebel that reached its cell while friendly gets order 2 (1, 10).
    void mOnShipReachedCell(tShipInfo* ship) override;
    // The first damage to any team-1 ship seen while friendly: timer 0 after 0.25 s; hostile.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;

protected:
    // The ship's orders reset and team 1 turned on team 0.
    void mTurnOnPlayer();
    // Team 0's hail level for this state's ship.
    void mSetPlayerHailLevel(std::int32_t level);

    std::uint8_t fHostile = 0;
};

class tRebelTeamLeaderShipInitialState final : public tRebelShipState<tRebelTeamLeaderShip> {
    MISSION_STATE(tRebelTeamLeaderShipInitialState)

public:
    void mOnEnter() override;
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnTimer(std::int32_t timerID) override;
};

class tRebelTeamFlunkyShipInitialState final : public tRebelShipState<tRebelTeamFlunkyShip> {
    MISSION_STATE(tRebelTeamFlunkyShipInitialState)

public:
    void mOnTimer(std::int32_t timerID) override;
};

class tPlayerTeamVictoryCondition final
    : public tEntersBaseState<tVictoryCondition, tPlayerTeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

// Team 0's result: the rebels destroyed, captured and disengaged by custom id, and its own loss.
class tPlayerTeamVictoryState final : public tChildActorVictoryState<tPlayerTeamVictoryCondition> {
    MISSION_STATE(tPlayerTeamVictoryState)

public:
    tPlayerTeamVictoryState() : tChildActorVictoryState(400, 200, 0, 0, 0, 0) {}

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    std::int32_t mGetResult(std::int32_t team) override;

private:
    // Rebels destroyed or captured.
    std::int32_t mDown() const;
    // The rebel's custom id 0..2 when the ship started in team 1, else -1.
    static std::int32_t mRebelID(const tShipInfo& ship);
    void mOnShipTaken(tShipInfo* ship, std::uint8_t* flags);
    void mEndWhenAllDown() const;

    std::uint8_t fPlayerLost = 0;
    std::uint8_t fRebelDestroyed[nDuel04::kRebels] = {};
    std::uint8_t fRebelCaptured[nDuel04::kRebels] = {};
    std::uint8_t fRebelDisengaged[nDuel04::kRebels] = {};
    std::int32_t fRebelsDisengaged = 0;
};

class tDuel04 final : public nFilmDuel::tDuelMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;

protected:
    const char* const* mRelationCodes(std::int32_t& n) const override;
};
