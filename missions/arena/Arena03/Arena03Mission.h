// Arena03, the monster intruder: up to four defending teams (teams 0 to 3, one ship each) must
// destroy a large alien ship (the monster, team 4) before it wrecks a populated planet (team 5).
// The monster hunts the first defender that comes within 20 of it and otherwise heads for the
// planet. The battle ends when no defending team is left or the monster is out of the battle; the
// level follows whether the monster was destroyed and the planet kept.
#pragma once

#include "DefendFamily.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

namespace nArena03 {

constexpr std::int32_t kFirstOpening = 3;  // race 0's opening log; the others follow
constexpr std::int32_t kLevel0 = 11;
constexpr std::int32_t kDisengaged = 16;
constexpr std::int32_t kShipsLost = 17;
constexpr std::int32_t kTeamLeft = 18;
constexpr std::int32_t kDefendersTitle = 19;
constexpr std::int32_t kScanReport = 20;
constexpr std::int32_t kMonsterName = 21;
constexpr std::int32_t kPlanetLost = 22;

constexpr std::int32_t kDefenders = 4;  // teams 0 to 3
constexpr std::int32_t kMonsterTeam = 4;
constexpr std::int32_t kPlanetTeam = 5;
constexpr std::int32_t kHuntRange = 20;

// The level of a defending team: 4 with its own ships all lost; monster beaten 0 (planet kept) or
// 1 (planet lost); else 4 when the monster disengaged, 2 while it is in the battle.
std::int32_t mIntruderLevel(bool ownShipsLost, bool monsterBeaten, bool planetLost, bool monsterDisengaged);

}  // namespace nArena03

// The counter object of this mission: the defending teams and the one counted ship, the monster,
// and whether the planet was lost.
class tWorldConditions final : public nDefend::tCounters {
public:
    // Once no defending team is left or the monster is out of the battle, every team of slots 0 to
    // 5 ends: 8 when the monster was destroyed (or captured), else 4096.
    void mCheckEnd() override;
    void mAddShip() { f->fShips.mAdd(); }
    void mRemoveShip() { f->fShips.mRemove(); }
    void mCountDisengaged() { f->fShips.mCountDisengaged(); }
    void mCountKilled() { f->fShips.mCountKilled(); }
    std::int32_t mGetKilled() const { return f->fShips.fKilled; }
    std::int32_t mGetDisengaged() const { return f->fShips.fDisengaged; }
    std::int32_t mGetShipsCreated() const { return f->fShips.fCreated; }
    bool mGetFlag() const { return f->fPlanetLost != 0; }
    void mSetFlag() { f->fPlanetLost = 1; }
    // No counted ship is left undestroyed: the monster was destroyed or captured.
    bool mMonsterBeaten() const { return f->fShips.fCreated - f->fShips.fKilled < 1; }

private:
    struct tCounts {
        nDefend::tShipCounts fShips;
        std::uint8_t fPlanetLost = 0;
    };
    tBattleScoped<tCounts> f;
};

class tDefendVictoryCondition;
class tDefendVictoryState;
class tDefendTeamShipInitialState;
class tMonsterTeamShipInitialState;
class tPlanetTeamShipInitialState;

// The defending team of slot t (0 to 3), with its first state S: one ship by its own race on start
// slot t.
template <std::int32_t t, class S>
class tDefender
    : public tCreatesVictory<tEntersBaseState<nDefend::tDefendTeamBase, S>, tDefendVictoryCondition> {
public:
    void mCreateShips() override;

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override { return {nArena03::kLevel0, nArena03::kTeamLeft}; }
};

// A defending team's first state: its race's opening log after 5 seconds, and the monster's
// departure (destroyed, captured or disengaged) counted once.
template <class tTeam>
class tDefenderState : public tChildActorState<tTeam> {
public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};

class tDefendTeamInitialState;
class tDefendTeam2InitialState;
class tDefendTeam3InitialState;
class tDefendTeam4InitialState;
class tDefendTeam final : public tDefender<0, tDefendTeamInitialState> {};
class tDefendTeam2 final : public tDefender<1, tDefendTeam2InitialState> {};
class tDefendTeam3 final : public tDefender<2, tDefendTeam3InitialState> {};
class tDefendTeam4 final : public tDefender<3, tDefendTeam4InitialState> {};
class tDefendTeamInitialState final : public tDefenderState<tDefendTeam> {
    MISSION_STATE(tDefendTeamInitialState)
};
class tDefendTeam2InitialState final : public tDefenderState<tDefendTeam2> {
    MISSION_STATE(tDefendTeam2InitialState)
};
class tDefendTeam3InitialState final : public tDefenderState<tDefendTeam3> {
    MISSION_STATE(tDefendTeam3InitialState)
};
class tDefendTeam4InitialState final : public tDefenderState<tDefendTeam4> {
    MISSION_STATE(tDefendTeam4InitialState)
};

class tDefendTeamShip final : public tEntersBaseState<tShipInfo, tDefendTeamShipInitialState> {
public:
    void mOnStart() override;
};

// The defending ship's scan report: "Beginning Scan..." to its team 0.75 seconds after a scan
// that reported.
class tDefendTeamShipInitialState final : public tChildActorState<tDefendTeamShip> {
    MISSION_STATE(tDefendTeamShipInitialState)

public:
    void mOnScan(tShipInfo* ship, std::uint8_t flag) override;
    void mOnTimer(std::int32_t timerID) override;

private:
    std::uint8_t fScanReported = 0;
};

// The monster's team: one monster on start slot 13 (the letter T).
class tMonsterTeam final : public tTeamInfo {
public:
    void mCreateShips() override;
};

// The monster: counted at its start, named, sent on its way.
class tMonsterTeamShip final : public tEntersBaseState<tShipInfo, tMonsterTeamShipInitialState> {
public:
    void mOnStart() override;
    // Counts the monster out of the battle once, however many states see it go.
    void mCountOut(bool killed);

private:
    std::uint8_t fCounted = 0;
    std::uint8_t fOut = 0;
};

// The hunt: every 0.25 seconds the monster turns on the first defender within range that it is
// not already hunting, or else on the planet.
class tMonsterTeamShipInitialState final : public tChildActorState<tMonsterTeamShip> {
    MISSION_STATE(tMonsterTeamShipInitialState)

public:
    void mOnEnter() override;
    void mOnShipReachedCell(tShipInfo* ship) override;
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;

private:
    // The monster still hunts while it is in play in its own team's hands.
    bool mHunts() const;

    std::uint8_t fReachedCell = 0;
    std::int32_t fHuntRange = nArena03::kHuntRange;
    std::uint8_t fNear[nArena03::kDefenders] = {};
    std::uint8_t fHuntingPlanet = 1;
    std::uint8_t fHunting[nArena03::kDefenders] = {};
};

// The planet's team: one planet on start slot 19 (the letter Z).
class tPlanetTeam final : public tTeamInfo {
public:
    void mCreateShips() override;
};

class tPlanetTeamShip final : public tEntersBaseState<tShipInfo, tPlanetTeamShipInitialState> {
public:
    void mOnStart() override;
};

// The planet is lost at its first damage report above 50 %.
class tPlanetTeamShipInitialState final : public tChildActorState<tPlanetTeamShip> {
    MISSION_STATE(tPlanetTeamShipInitialState)

public:
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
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
    std::int32_t mGetResult(std::int32_t team) override;
    void mOnShipLost(tShipInfo* ship);
};

class tArena03 final : public nDefend::tDefendMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    // G, H, I, J and T 16; Z 8.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // The first eight entries of the name index of teams 0, 1 and 2 are 2.
    void mFillNameIndex() override;
    void mFillStrengths() override;

protected:
    void mStartRelations() override;
};
