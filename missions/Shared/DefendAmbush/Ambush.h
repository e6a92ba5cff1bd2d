// The ambush members' shared pieces (the ambush skirmish and the legendary-captain raid): the
// counter object in its skirmish layout, the counting of team 1's losses by team 0's first state,
// the rating by the share of the enemy's value destroyed, the defending ship that sails for the
// fleet's centre, and the dormant ship that starts inactive.
#pragma once

#include "DefendFamily.h"
#include "DefendShip.h"

#include "Codes/Codes.h"
#include "Ship/ShipInfo.h"

#include <cstdint>

// The counter object, skirmish layout. Counted teams are the defending teams, counted ships the
// ships of the ambushed fleet; its counts are those of one battle.
class tWorldConditions : public nDefend::tCounters {
public:
    // When no defending team or no counted ship is left in the battle, teams 0 to 2 end: 8 when
    // every counted ship was destroyed or captured, else 4096.
    void mCheckEnd() override;
    void mAddShip() { f->fShips.mAdd(); }
    void mRemoveShip() { f->fShips.mRemove(); }
    void mCountDisengaged() { f->fShips.mCountDisengaged(); }
    void mCountKilled() { f->fShips.mCountKilled(); }
    std::int32_t mGetKilled() const { return f->fShips.fKilled; }
    std::int32_t mGetDisengaged() const { return f->fShips.fDisengaged; }
    std::int32_t mGetShipsCreated() const { return f->fShips.fCreated; }
    std::int32_t mGetScore() const { return f->fScore; }
    void mAddScore(std::int32_t amount);
    void mSetFlag() { f->fDetected = 1; }
    bool mGetFlag() const { return f->fDetected != 0; }

    std::int32_t mGetShipsAlive() const { return f->fShips.fAlive; }

private:
    struct tCounts {
        nDefend::tShipCounts fShips;
        std::int32_t fScore = 0;
        std::uint8_t fDetected = 0;
    };
    tBattleScoped<tCounts> f;
};
extern tWorldConditions gWorldConditions;

namespace nDefend {

// The enemy whose losses are counted.
constexpr std::int32_t kEnemyTeam = 1;

// Team 0's first state counts team 1's losses: a destroyed ship by its current owner, a captured
// one by the team that created it, a disengaged one by its current owner. Nothing without a team
// in slot 1.
void mCountEnemyDestroyed(const tTeamRoster* roster, const tShipInfo* ship);
void mCountEnemyCaptured(const tTeamRoster* roster, const tShipInfo* ship);
void mCountEnemyDisengaged(const tShipInfo* ship);

// The level by the share of the enemy's value destroyed: score / value rounded to single
// precision, above 0.8 level 0, above 0.5 level 1, above 0.2 level 2, else 3 (3 without value).
std::int32_t mShareLevel(std::int32_t score, std::int32_t enemyValue);

// A ship of the dormant fleet: counted when built (only ships the host created are built), made
// inactive at its start and subscribed to damage reports. S is its first state.
template <class S>
class tDormantShip : public tEntersBaseState<tShipInfo, S> {
public:
    tDormantShip() { gWorldConditions.mAddShip(); }
    void mOnStart() override
    {
        this->mMakePlayerShipFlag(0);
        this->mSubscribe(kEvShipDamaged);
    }
};

// Wakes a dormant ship: active again, and team 0 hears the text of its hull class.
void mWakeShip(tShipInfo& ship, std::int32_t firstHullText);

}  // namespace nDefend

// The defending ship of the ambush members: at its start it asks for a free cell at the fleet's
// centre (the letter R) and sails there at speed 20.
class tDefendTeamShip final : public nDefend::tDefendShipBase {
public:
    void mOnStart() override;
};
