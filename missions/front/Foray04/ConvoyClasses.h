// The convoy raid's classes: the escort tDefendTeam (slot 0) and the raiders tAttackTeam (slots 1
// to 3) with their first states, the freighter team and the Q-ship team with their ships and
// states, and the victory conditions of the escort and the raiders, which rate a team by the
// freighters lost.
#pragma once

#include "ConvoyRating.h"
#include "ConvoyWorld.h"

#include "SideTeam.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

#include "FamilyClasses.h"

// ---- the escort and the raiders --------------------------------------------------------------------

// What the escort and raider classes share: the host's ship for the team, the debrief words by
// level, the state's timers.
class tConvoyWarTeam : public tSideTeam {
public:
    bool mIsRaider() const { return fRaider; }
    // The start slot of the team's host ships: 0 for the escort, 10 + the start offset (map letters
    // Q, R, S) for a raider.
    std::int32_t mStartSlot() const { return fRaider ? 10 + fStartOffset : 0; }
    std::int32_t mGetStartOffset() const { return fStartOffset; }

    bool mAddShipFromRecord(const tShipRecord* record) override;
    // Raiders 29 to 33, the escort 34 to 38 for levels 0 to 4; 39 for any other level.
    void mOnDebrief(std::int32_t level) override;

protected:
    // A raider draws its start offset (0 to 2); each team counts itself with its side.
    explicit tConvoyWarTeam(bool raider);

private:
    bool fRaider;
    std::int32_t fStartOffset = 0;
};

// The first state of the escort and of a raider: the opening log, the notices when freighters are
// lost, scan reports; the escort's also counts the freighters destroyed and escaped.
class tConvoyWarTeamState : public tChildActorState<tConvoyWarTeam> {
public:
    static constexpr std::int32_t kOpeningLogTimer = 0;
    static constexpr std::int32_t kFreighterLostTimer = 1;
    static constexpr std::int32_t kScanTimer = 2;

    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnScan(tShipInfo* ship, std::uint8_t scanFlag) override;
    void mOnTimer(std::int32_t timerID) override;

protected:
    explicit tConvoyWarTeamState(bool escort) : fEscort(escort) {}

    bool fEscort;
    std::uint8_t fScanFlag = 0;
};

class tAttackTeamInitialState;
class tDefendTeamInitialState;
class tAttackVictoryCondition;
class tDefendVictoryCondition;

class tAttackTeam : public tCreatesVictory<tEntersBaseState<tConvoyWarTeam, tAttackTeamInitialState>,
                                           tAttackVictoryCondition> {
public:
    tAttackTeam();
};

class tDefendTeam : public tCreatesVictory<tEntersBaseState<tConvoyWarTeam, tDefendTeamInitialState>,
                                           tDefendVictoryCondition> {
public:
    tDefendTeam();
};

class tAttackTeamInitialState : public tConvoyWarTeamState {
    MISSION_STATE(tAttackTeamInitialState)
public:
    tAttackTeamInitialState() : tConvoyWarTeamState(false) {}
};

class tDefendTeamInitialState : public tConvoyWarTeamState {
    MISSION_STATE(tDefendTeamInitialState)
public:
    tDefendTeamInitialState() : tConvoyWarTeamState(true) {}

    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};

// ---- the convoy ------------------------------------------------------------------------------------

// The freighters (two to six) and the Q-ships (none to two), requested on the side with authority;
// no state, no victory condition; ships the host offers for these teams are not created.
class tFreighterTeam : public tTeamInfo {
public:
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* /*record*/) override { return false; }
};

class tQShipTeam : public tTeamInfo {
public:
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* /*record*/) override { return false; }
};

// A convoy ship sets out for its exit at the start and reports its damage.
class tConvoyShip : public tShipInfo {
public:
    void mOnStart() override;
};

class tFreighterTeamShipInitialState;
class tQShipTeamShipInitialState;

class tFreighterTeamShip : public tEntersBaseState<tConvoyShip, tFreighterTeamShipInitialState> {
public:
    // Counts the freighter in the world object.
    tFreighterTeamShip();
};

class tQShipTeamShip : public tEntersBaseState<tConvoyShip, tQShipTeamShipInitialState> {};

// At its exit a freighter is ordered on (sub-order 2 with 1 and 10).
class tFreighterTeamShipInitialState : public tChildActorState<tFreighterTeamShip> {
    MISSION_STATE(tFreighterTeamShipInitialState)
public:
    void mOnShipReachedCell(tShipInfo* ship) override;
};

// Three seconds into the battle a Q-ship drops its orders and its team turns on the raiders.
class tQShipTeamShipInitialState : public tChildActorState<tQShipTeamShip> {
    MISSION_STATE(tQShipTeamShipInitialState)
public:
    static constexpr std::int32_t kTurnTimer = 0;

    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

// ---- victory ---------------------------------------------------------------------------------------

// The victory state of the raiders and of the escort: it ends its own team when that team has lost
// its last ship, gives 90 for every capture, and rates the team by the freighters lost, with the
// level values adjusted by the two sides' values. Reading the result changes nothing.
class tConvoyVictoryState : public tVictoryState {
public:
    static constexpr std::int32_t kRecountTimer = 0;

    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override { mOnShipLost(ship); }
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTimer(std::int32_t timerID) override;
    std::int32_t mGetResult(std::int32_t team) override;
    // The level's value with the battle's adjustment (the same for all five levels).
    std::int32_t mGetLevelValue(std::int32_t level) const override;

    void mOnShipLost(tShipInfo* ship);

    bool mIsForcedDefeat() const { return fForcedDefeat != 0; }
    std::int32_t mGetRaidValue() const { return fRaidValue; }
    std::int32_t mGetConvoyValue() const { return fConvoyValue; }

protected:
    tConvoyVictoryState(bool escort, std::int32_t level0, std::int32_t level1, std::int32_t level2,
                        std::int32_t level3, std::int32_t level4);

private:
    tConvoyRating mRate() const;
    std::int32_t mOwnShips() const;
    void mLeaveSide() const;
    // The battle's world object recounts.
    void mRecount() const;

    bool fEscort;
    std::int32_t fRaidValue = 0;
    std::int32_t fConvoyValue = 0;
    std::int32_t fOwnShipsInPlay = 1;
    std::uint8_t fForcedDefeat = 0;
};

class tAttackVictoryState;
class tDefendVictoryState;

class tAttackVictoryCondition : public tEntersBaseState<tVictoryCondition, tAttackVictoryState> {
public:
    tAttackVictoryCondition() = default;
    explicit tAttackVictoryCondition(tTeamInfo* team) : tEntersBaseState(team) {}
};

class tDefendVictoryCondition : public tEntersBaseState<tVictoryCondition, tDefendVictoryState> {
public:
    tDefendVictoryCondition() = default;
    explicit tDefendVictoryCondition(tTeamInfo* team) : tEntersBaseState(team) {}
};

class tAttackVictoryState : public tConvoyVictoryState {
    MISSION_STATE(tAttackVictoryState)
public:
    tAttackVictoryState() : tConvoyVictoryState(false, 400, 250, 150, 0, -75) {}
};

class tDefendVictoryState : public tConvoyVictoryState {
    MISSION_STATE(tDefendVictoryState)
public:
    tDefendVictoryState() : tConvoyVictoryState(true, 300, 225, 150, 0, -75) {}
};
