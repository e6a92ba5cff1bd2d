// The film-duel classes whole, as the two-player duel plays them: team 0 flies the Aurelis, team 1
// the Steadfast, both pre-damaged; the Steadfast badly hit gives its crew the hail option that arms
// the Seedfire device, which goes off 3 seconds later; each team's victory condition ends the duel
// when a ship is destroyed or disengages. The text indexes are the duel mission's.
#pragma once

#include "FilmDuel.h"

#include "Actor/State.h"
#include "FamilyClasses.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

namespace nFilmDuelTexts {

constexpr std::int32_t kFirstOfficer = 4;
constexpr std::int32_t kAurelisIntro = 16;
constexpr std::int32_t kSteadfastIntro = 17;
constexpr std::int32_t kSeedfireOption = 18;
constexpr std::int32_t kTauntOption = 19;
constexpr std::int32_t kSeedfireReached = 20;  // to team 1 at heavy damage
constexpr std::int32_t kSeedfireReply = 21;
constexpr std::int32_t kEnergyBuildUp = 22;  // to team 0 at heavy damage
constexpr std::int32_t kTauntReply = 23;
constexpr std::int32_t kAurelisDebrief = 24;
constexpr std::int32_t kSteadfastDebrief = 29;
constexpr std::int32_t kForfeit = 36;

}  // namespace nFilmDuelTexts

namespace nFilmDuel {

// The levels of the two teams from their victory states' flags.
std::int32_t mAurelisLevel(bool enemyLost, bool ownLost);
std::int32_t mSteadfastLevel(bool enemyLost, bool ownLost);

}  // namespace nFilmDuel

class tAurelisTeamInitialState;
class tSteadfastTeamInitialState;
class tAurelisTeamShipInitialState;
class tSteadfastTeamShipInitialState;
class tSteadfastTeamShipSeedfireState;
class tAurelisTeamVictoryCondition;
class tSteadfastTeamVictoryCondition;
class tAurelisTeamVictoryState;
class tSteadfastTeamVictoryState;

// The Aurelis: team 1's menu holds "Engage Seedfire" for it, offered at the Steadfast's heavy
// damage; at its start it is subscribed to damage reports and its officers are named.
class tAurelisTeamShip final : public tEntersBaseState<tShipInfo, tAurelisTeamShipInitialState> {
public:
    void mAfterRegistered() override;
    void mOnStart() override;
};

// The Steadfast: team 0's menu holds "Taunt" for it, offered at its heavy damage.
class tSteadfastTeamShip final : public nFilmDuel::tShipStartHook<> {
public:
    void mOnRegistered() override;
    void mAfterRegistered() override;
};

class tAurelisTeam final
    : public tCreatesVictory<
          tEntersBaseState<nFilmDuel::tAurelisTeamOf<tAurelisTeamShip>, tAurelisTeamInitialState>,
          tAurelisTeamVictoryCondition> {
protected:
    nDefend::tDebriefTexts mDebriefTexts() const override
    {
        return {nFilmDuelTexts::kAurelisDebrief, nFilmDuelTexts::kForfeit};
    }
};

class tSteadfastTeam final
    : public tCreatesVictory<
          tEntersBaseState<nFilmDuel::tSteadfastTeamOf<tSteadfastTeamShip>, tSteadfastTeamInitialState>,
          tSteadfastTeamVictoryCondition> {
protected:
    nDefend::tDebriefTexts mDebriefTexts() const override
    {
        return {nFilmDuelTexts::kSteadfastDebrief, nFilmDuelTexts::kForfeit};
    }
};

class tAurelisTeamInitialState final : public tChildActorState<tAurelisTeam> {
    MISSION_STATE(tAurelisTeamInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestIntroTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
};

class tSteadfastTeamInitialState final : public tChildActorState<tSteadfastTeam> {
    MISSION_STATE(tSteadfastTeamInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestIntroTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
};

class tAurelisTeamShipInitialState final : public tChildActorState<tAurelisTeamShip> {
    MISSION_STATE(tAurelisTeamShipInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestStoresTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
};

class tSteadfastTeamShipInitialState final : public tChildActorState<tSteadfastTeamShip> {
    MISSION_STATE(tSteadfastTeamShipInitialState)

public:
    void mOnEnter() override { nFilmDuel::mRequestStoresTimer(*this); }
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnTimer(std::int32_t timerID) override;
};

class tSteadfastTeamShipSeedfireState final : public nFilmDuel::tSeedfireState<tSteadfastTeamShip> {
    MISSION_STATE(tSteadfastTeamShipSeedfireState)
};

class tAurelisTeamVictoryCondition final
    : public tEntersBaseState<tVictoryCondition, tAurelisTeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tSteadfastTeamVictoryCondition final
    : public tEntersBaseState<tVictoryCondition, tSteadfastTeamVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

// Team 0's result: lost with its own ship, won 3 seconds after the Steadfast's destruction unless
// the Aurelis went in that time.
class tAurelisTeamVictoryState final : public tChildActorVictoryState<tAurelisTeamVictoryCondition> {
    MISSION_STATE(tAurelisTeamVictoryState)

public:
    tAurelisTeamVictoryState() : tChildActorVictoryState(400, 200, 0, 0, 0, 0) {}

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTimer(std::int32_t timerID) override;
    std::int32_t mGetResult(std::int32_t team) override;

private:
    std::uint8_t fEnemyLost = 0;
    std::uint8_t fOwnLost = 0;
};

// Team 1's result: won when the Aurelis is destroyed, lost 3 seconds after its own destruction
// unless the Aurelis went in that time, lost when it disengages.
class tSteadfastTeamVictoryState final : public tChildActorVictoryState<tSteadfastTeamVictoryCondition> {
    MISSION_STATE(tSteadfastTeamVictoryState)

public:
    tSteadfastTeamVictoryState() : tChildActorVictoryState(400, 200, 0, 0, 0, 0) {}

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTimer(std::int32_t timerID) override;
    std::int32_t mGetResult(std::int32_t team) override;

private:
    std::uint8_t fOwnLost = 0;
    std::uint8_t fEnemyLost = 0;
};
