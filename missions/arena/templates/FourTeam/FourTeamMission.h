// The four-team skirmishes (Duel05, Duel09): the player's team 0, the main enemy team 1, a computer
// team 2 on team 0's side and a computer team 3 on team 1's. Team 0's race decides every team's
// fleet; the data set's row (kFourTeamVariant) gives the fleets, texts and the rule that rates
// team 0.
#pragma once

#include "FilmDuel.h"
#include "FourTeamVariant.h"

#include "Actor/State.h"
#include "FamilyClasses.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

extern const nFourTeam::tFourTeamVariant kFourTeamVariant;

namespace nFourTeam {

// The hunt's counts of team 0's victory state.
struct tHuntCounts {
    std::int32_t fHunterFlagshipDestroyed = 0;
    std::int32_t fHunterFlagshipCaptured = 0;
    std::int32_t fQuarryDestroyed = 0;
    std::int32_t fQuarryCaptured = 0;
    std::int32_t fHunterShipsDestroyed = 0;
    std::int32_t fFrigatesCaptured = 0;
    std::uint8_t fQuarryEscaped = 0;
};

// Team 0's level in the hunt, as the hunter (team 0's race is the first race) or the quarry.
std::int32_t mHuntLevel(const tHuntCounts& counts, bool playerHunts);
// Team 0's level from the ships in play of team 1 (enemy) and team 0 (own).
std::int32_t mShipsInPlayLevel(std::int32_t enemyInPlay, std::int32_t ownInPlay);

// The fleet of team `team` for team 0's race; none for a race without a row.
const tFleet* mFleetOf(const tFourTeamVariant& variant, std::int32_t race, std::int32_t team);

}  // namespace nFourTeam

class tPlayerTeamBaseState;
class tPlayerVictoryCondition;
class tPlayerVictoryState;

// A team of the skirmish whose ships (of class tShip) come from the variant's fleets.
template <std::int32_t t, class tBase, class tShip>
class tFourTeamTeam : public tBase {
public:
    void mCreateShips() override;
};

class tPlayerTeamShip final : public nFilmDuel::tShipStartHook<> {};

class tPlayerTeam final
    : public tFourTeamTeam<0,
                           tCreatesVictory<tEntersBaseState<nFilmDuel::tDuelTeam, tPlayerTeamBaseState>,
                                           tPlayerVictoryCondition>,
                           tPlayerTeamShip> {
protected:
    nDefend::tDebriefTexts mDebriefTexts() const override;
};

class tPlayerTeamBaseState final : public tChildActorState<tPlayerTeam> {
    MISSION_STATE(tPlayerTeamBaseState)

public:
    void mOnEnter() override { nFilmDuel::mRequestIntroTimer(*this); }
    void mOnTimer(std::int32_t timerID) override;
};

// An enemy ship: team 0's hail level for it is 1 (with the variant's one-time hail there); in the
// hunt a computer-controlled one may get its order at the start.
class tEnemyTeamShip final : public tShipInfo {
public:
    void mAfterRegistered() override;
    void mOnStart() override;
};

class tEnemyTeam final : public tFourTeamTeam<1, tTeamInfo, tEnemyTeamShip> {};
class tPlayerNPCTeam final : public tFourTeamTeam<2, tTeamInfo, tShipInfo> {};
class tEnemyNPCTeam final : public tFourTeamTeam<3, tTeamInfo, tShipInfo> {};

class tPlayerVictoryCondition final : public tEntersBaseState<tVictoryCondition, tPlayerVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tPlayerVictoryState final : public tChildActorVictoryState<tPlayerVictoryCondition> {
    MISSION_STATE(tPlayerVictoryState)

public:
    tPlayerVictoryState() : tChildActorVictoryState(300, 240, 150, 60, 0, 0) {}

    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    std::int32_t mGetResult(std::int32_t team) override;

private:
    // One ship destroyed, captured or disengaged: in the hunt counted by `count`, then the end
    // check; by ships in play the counts again.
    void mOnShipOut(tShipInfo* ship, void (tPlayerVictoryState::*count)(const tShipInfo&));
    void mCountDestroyed(const tShipInfo& ship);
    void mCountCaptured(const tShipInfo& ship);
    void mCountDisengaged(const tShipInfo& ship);
    void mEndHunt() const;
    // Ships in play: the counts of teams 1 and 0 again, then the end check.
    void mRecountShipsInPlay(const tShipInfo& ship);

    nFourTeam::tHuntCounts fHunt;
    std::int32_t fOwnInPlay = 3;
    std::int32_t fEnemyInPlay = 3;
};

class tFourTeamMission final : public nFilmDuel::tDuelMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;

protected:
    const char* const* mRelationCodes(std::int32_t& n) const override;
};
