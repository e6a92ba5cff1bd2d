// The puck game's classes on the two-team and starbase shapes: side A (tTeam1, side 0) and side B
// (tTeam2, side 1) each tow the puck (team 10) towards the other side's starbase (teams 8 and 9);
// every five seconds the puck team measures the puck's distances to both starbases, a puck found
// within 25 of one is a goal for the side attacking it at the next check, and a side's third goal
// takes the conceded starbase out of play, whose loss ends the battle. Lost side ships and the
// puck come back at fixed letters.
#pragma once

#include "AssaultShapes.h"

#include "Script/BattleScope.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

struct tTeamRecord;

namespace nPuck {

constexpr std::int32_t kSideA = 0;
constexpr std::int32_t kSideB = 1;
constexpr std::int32_t kBaseSideA = 2;  // the starbase team of side A (index 8)
constexpr std::int32_t kBaseSideB = 3;  // the starbase team of side B (index 9)
constexpr std::int32_t kPuckSide = 4;
constexpr std::int32_t kBaseTeamA = 8;
constexpr std::int32_t kBaseTeamB = 9;
constexpr std::int32_t kPuckTeam = 10;

// Custom ids: every side ship 1000, the starbases 1001 (side A's) and 1002 (side B's), the puck 1003.
constexpr std::int32_t kSideShipID = 1000;
constexpr std::int32_t kBaseAID = 1001;
constexpr std::int32_t kBaseBID = 1002;
constexpr std::int32_t kPuckID = 1003;

constexpr std::int32_t kGoalsToWin = 3;
constexpr float kGoalDistance = 25.0f;
constexpr float kFarAway = 26.0f;  // a distance that is no goal
constexpr std::int32_t kGoalTimer = 1000;
constexpr float kCheckSeconds = 5.0f;
constexpr std::int32_t kScoreLine = 6;

// The starbase design for a side by the race of its first team: "V-SB" to "Z-SB" for races 0 to
// 7, "W-SB" for any other.
const char* mStarbaseDesign(std::int32_t race);

// Whether a previous check found the puck close enough to a starbase for a goal.
inline bool mIsNear(float distance)
{
    return distance >= 0.0f && distance <= kGoalDistance;
}

}  // namespace nPuck

// The record of one battle: a second battle in one load starts at no goals.
struct tPuckGameRecord {
    std::int32_t fTeamsA = 0;  // tTeam1 teams constructed
    std::int32_t fTeamsB = 0;  // tTeam2 teams constructed
    std::int32_t fGoalsA = 0;
    std::int32_t fGoalsB = 0;
    std::uint8_t fSideBWon = 0;  // side A's starbase is lost
    std::uint8_t fSideAWon = 0;  // side B's starbase is lost
    std::uint8_t fBaseAProtected = 1;
    std::uint8_t fBaseBProtected = 1;

    // A starbase lost: every team among 0..7 still without a result ends, 8 on the winning side
    // and 4096 on the other.
    void mCheckEnd() const;
    // 2 without such a team or on another side; a side that won 0 without a goal against it, else
    // 1; a side that did not win 3 with a goal of its own, else 4.
    std::int32_t mLevel(std::int32_t team) const;
};
extern tBattleScoped<tPuckGameRecord> gPuckGameRecord;
// The puck game's debrief texts.
extern const nArena::tDebriefTexts kArena02Debrief;

class tTeam1BaseState;
class tTeam2BaseState;
class tStarbaseTeamBaseState;
class tPuckTeamBaseState;
class tTeam1ShipBaseState;
class tTeam2ShipBaseState;
class tPuckBaseState;
class tStarbaseBaseState;
class tTeam1BaseVictory;
class tTeam2BaseVictory;
class tStarbaseTeamBaseVictory;

class tTeam1Ship final : public nAssault::tAssaultShipOf<tTeam1ShipBaseState> {};
class tTeam2Ship final : public nAssault::tAssaultShipOf<tTeam2ShipBaseState> {};
class tPuck final : public nAssault::tAssaultShipOf<tPuckBaseState> {};
// A starbase listens to its own damage, so that it can be repaired while protected.
class tStarbase final : public nAssault::tAssaultShipOf<tStarbaseBaseState> {
public:
    void mOnStart() override;
};

namespace nPuck {

// The team of a side (kSide), its ships of class tShip: host ships on the slot of the record's
// team index (+ kSlotOffset), a fill-up for a side alone against several teams, the player's ship
// and the tow orders at its start.
template <std::int32_t kSide, class tShip, std::int32_t kSlotOffset, class S, class V>
class tSideTeamOf : public nArena::tTwoTeamOf<S, V> {
public:
    tSideTeamOf() { ++mOwnTeams(); }
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mStart() override;
    void mOnDebrief(std::int32_t level) override { nAssault::mSetGameDebrief(*this, level); }

private:
    static std::int32_t& mOwnTeams()
    {
        return kSide == kSideA ? gPuckGameRecord->fTeamsA : gPuckGameRecord->fTeamsB;
    }
    // The computer team of the side (index 6 or 7) takes no host ship.
    static constexpr std::int32_t kComputerTeam = 6 + kSide;
};

// Orders every ship in play of each existing computer team among 0..7 to tow the puck to the other
// side's starbase; nothing without the puck.
void mSendTowOrders(const tTeamRoster& roster);

}  // namespace nPuck

class tTeam1 final
    : public nPuck::tSideTeamOf<nPuck::kSideA, tTeam1Ship, 0, tTeam1BaseState, tTeam1BaseVictory> {};
class tTeam2 final : public nPuck::tSideTeamOf<nPuck::kSideB, tTeam2Ship, nAssault::kDefendSlots,
                                               tTeam2BaseState, tTeam2BaseVictory> {};

class tTeam1BaseState final : public tChildActorState<tTeam1> {
    MISSION_STATE(tTeam1BaseState)
};
class tTeam2BaseState final : public tChildActorState<tTeam2> {
    MISSION_STATE(tTeam2BaseState)
};

// The starbase of a side: side 2 (team 8) side A's, side 3 (team 9) side B's.
class tStarbaseTeam final : public nArena::tTwoTeamOf<tStarbaseTeamBaseState, tStarbaseTeamBaseVictory> {
public:
    void mCreateShips() override;
};
class tStarbaseTeamBaseState final : public tChildActorState<tStarbaseTeam> {
    MISSION_STATE(tStarbaseTeamBaseState)
};

// The puck's team; it has no victory condition and is never judged.
class tPuckTeam final : public tEntersBaseState<tTeamInfo, tPuckTeamBaseState> {
public:
    void mCreateShips() override;
};
// The goal check every five seconds, with the puck's distances of the previous check.
class tPuckTeamBaseState final : public tChildActorState<tPuckTeam> {
    MISSION_STATE(tPuckTeamBaseState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;

    float fDistanceA = nPuck::kFarAway;  // to side A's starbase (team 8)
    float fDistanceB = nPuck::kFarAway;  // to side B's starbase (team 9)
};

// A side ship destroyed comes back at its side's comeback letter; disengaged, it is taken out of
// play.
class tTeam1ShipBaseState final : public tChildActorState<tTeam1Ship> {
    MISSION_STATE(tTeam1ShipBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};
class tTeam2ShipBaseState final : public tChildActorState<tTeam2Ship> {
    MISSION_STATE(tTeam2ShipBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};
// The puck destroyed (taken out of play after a goal) comes back on Q, and every side team sees
// the score.
class tPuckBaseState final : public tChildActorState<tPuck> {
    MISSION_STATE(tPuckBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};
// A starbase repaired while protected; destroyed, the other side has won.
class tStarbaseBaseState final : public tChildActorState<tStarbase> {
    MISSION_STATE(tStarbaseBaseState)

public:
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};

class tTeam1BaseVictoryState;
class tTeam2BaseVictoryState;
class tStarbaseTeamBaseVictoryState;

class tTeam1BaseVictory final : public nArena::tArenaVictory<tTeam1BaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tTeam2BaseVictory final : public nArena::tArenaVictory<tTeam2BaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tStarbaseTeamBaseVictory final : public nArena::tArenaVictory<tStarbaseTeamBaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

// A side team's rating and the end check when a team leaves.
template <class tCondition>
class tSideVictoryStateOf : public nArena::tTwoTeamVictoryState<tCondition> {
public:
    void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam) override
    {
        nArena::mCheckEndWhenTeamLeft(this->fRoster, leavingTeam, *gPuckGameRecord);
    }
    std::int32_t mGetResult(std::int32_t team) override { return gPuckGameRecord->mLevel(team); }
};
class tTeam1BaseVictoryState final : public tSideVictoryStateOf<tTeam1BaseVictory> {
    MISSION_STATE(tTeam1BaseVictoryState)
};
class tTeam2BaseVictoryState final : public tSideVictoryStateOf<tTeam2BaseVictory> {
    MISSION_STATE(tTeam2BaseVictoryState)
};
// Watches every destroyed ship: a starbase lost decides the battle; the end check runs for every
// ship. Its own team rates 2.
class tStarbaseTeamBaseVictoryState final : public nArena::tTwoTeamVictoryState<tStarbaseTeamBaseVictory> {
    MISSION_STATE(tStarbaseTeamBaseVictoryState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    std::int32_t mGetResult(std::int32_t /*team*/) override { return 2; }
};

// The puck game's teams by the record's side: 0 tTeam1, 1 tTeam2, 2 and 3 tStarbaseTeam, 4
// tPuckTeam, any other none; a race of 26, -1 or -2 replaced by rand() % 8.
void mAddPuckGameTeam(tTeamRoster& roster, const tTeamRecord& record);
