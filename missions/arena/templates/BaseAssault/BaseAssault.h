// The base-assault template: attacking teams (side 0, tAttackTeam) against defending teams (side
// 1, tDefendTeam) around the defenders' starbase (tStarbase). One computer team a side fills the
// weaker side with generated ships; the defenders' computer team (index 5) brings the starbase.
// The battle record counts teams, ships made and ships lost; the starbase destroyed wins the
// battle for the attackers, every attack ship lost wins it for the defenders. Text numbers are
// those of the base-assault mission's table; tBaseAssaultMission is the mission class's pattern
// (teams by side, relations by side).
#pragma once

#include "AssaultClasses.h"
#include "AssaultShapes.h"

#include "Script/BattleScope.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

struct tTeamRecord;

// The record of one battle: a second battle in one load counts only its own teams and ships.
struct tAssaultRecord {
    std::int32_t fAttackTeams = 0;      // tAttackTeam objects created
    std::int32_t fDefendTeams = 0;      // tDefendTeam objects created
    std::int32_t fAttackShipsMade = 0;  // attack ships requested (generated and host-supplied)
    std::int32_t fDefendShipsMade = 0;  // defend ships requested
    std::int32_t fAttackShipsLost = 0;  // attack ships destroyed or disengaged
    std::int32_t fDefendShipsLost = 0;  // defend ships destroyed or disengaged
    std::uint8_t fBaseDestroyed = 0;

    // The starbase destroyed: every team among 0..6 still without a result ends, 8 on side 0 and
    // 4096 on side 1. Else every attack ship lost: every team among 0..6 ends, 4096 on side 0 and
    // 8 on side 1, except a team that left, which keeps its result.
    void mCheckEnd() const;
    // The level of team `team`: 2 without such a team or on another side; an attacker 1 once the
    // starbase is destroyed, else 3; a defender 3 while attack ships remain, else 2 when every
    // defend ship is lost as well, else 1.
    std::int32_t mLevel(std::int32_t team) const;
};
extern tBattleScoped<tAssaultRecord> gAssaultRecord;

// Texts of the base-assault mission's table.
namespace nAssault {
constexpr std::int32_t kBaseLostToAttackers = 5;
constexpr std::int32_t kBaseLostToDefenders = 6;
constexpr std::int32_t kAttackShipDestroyed = 7;    // 7 or 8
constexpr std::int32_t kAttackShipDisengaged = 8;   // 8 or 9
constexpr std::int32_t kDefendShipDestroyed = 10;   // 10 or 11
constexpr std::int32_t kDefendShipDisengaged = 11;  // 11 or 12
constexpr std::int32_t kNoShipLeft = 13;
extern const nArena::tDebriefTexts kBaseAssaultDebrief;  // 14, 15, 16, 17
}  // namespace nAssault

// The classes of AssaultClasses.h in the base assault:
// - tAttackTeam::mCreateShips: the attackers' computer team (index 6), alone on its side, fills it
//   up: one generated ship for each defending team beyond the first, each worth the defenders'
//   value shared by their teams.
// - tDefendTeam::mCreateShips: the defenders' computer team (index 5): alone on its side, one
//   generated ship for each attacking team beyond the first; then the starbase.
// - the ships' states report their own ship's loss to the teams 0..4.

class tStarbaseBaseState final : public tChildActorState<tStarbase> {
    MISSION_STATE(tStarbaseBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
};

// Counts the losses of the ships its team owns and decides the end.
class tBaseVictoryState final : public nArena::tTwoTeamVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    std::int32_t mGetResult(std::int32_t team) override;

private:
    // Whether the ship is one this state's team owns now.
    bool mOwnsShip(const tShipInfo* ship) const;
    // An attack or defend ship of the team lost: counted; true when counted.
    bool mCountLoss(tShipInfo& ship);
};

namespace nAssault {

// The teams of the base assault by side, each counted in the record: the defenders' and
// attackers' races worked out from the teams 0..4 there already; index 5 of side 1 takes the
// defenders' race, index 6 of side 0 the attackers', every other team its record's. A record on
// another side creates no team.
void mAddAssaultTeam(tTeamRoster& roster, const tTeamRecord& record);

// The mission class of the base-assault games, debriefing by kBaseAssaultDebrief.
class tBaseAssaultMission : public tAssaultMission<&mAddAssaultTeam> {
public:
    tBaseAssaultMission() : tAssaultMission(kBaseAssaultDebrief) {}
};

}  // namespace nAssault
