// tWorldConditions of the foray template: the campaign-map patrol's mission-wide bookkeeping. It
// counts each side's teams and ships (tSideCounts), keeps a damage grade for every ship of either
// side by its serial number, remembers whether the pirate team has ships in play, and ends the
// battle by its recount once a side is out. One object a battle, which the deliverable's mission
// holds; the front template's world object of the same name is another class and never shares a
// deliverable with this one.
#pragma once

#include "BoundedTable.h"
#include "FrontLayout.h"
#include "SideCounts.h"

#include <cstdint>

// Damage grades of a ship: 0 at most 25 % damaged, 1 above 25 %, 2 above 50 %, 3 above 75 %,
// 4 at 100 % or lost.
constexpr std::int32_t kGradeLost = 4;

class tWorldConditions : public tSideCounts {
public:
    // Serials run from 1 on each side; a side keeps grades for serials 1 to kMaxSerial.
    static constexpr std::int32_t kMaxSerial = 20;

    // The sides of `layout` and the pirate team (-1: none); the recount hands results to the
    // layout's slots.
    tWorldConditions(const tFrontLayout& layout, std::int32_t pirateTeam);

    // Counts the sides' teams with ships in play and whether the pirates have any, then ends every
    // team of the recount's slots once a side is out: a side without ships loses unless pirate
    // ships remain, and while they remain only both sides out ends the battle, every team losing.
    // A team that already has an end reason keeps it; the pirate team never gets one.
    virtual void mRecount();
    // A serial outside 1..kMaxSerial writes nothing and reads 0.
    virtual void mSetAttackShipDamage(std::int32_t serial, std::int32_t grade);
    virtual std::int32_t mGetAttackShipDamage(std::int32_t serial) const;
    virtual void mSetDefendShipDamage(std::int32_t serial, std::int32_t grade);
    virtual std::int32_t mGetDefendShipDamage(std::int32_t serial) const;
    virtual bool mIsPirateActive() const { return fPirateActive; }
    virtual void mSetPirateActive(bool active) { fPirateActive = active; }

    // The side's damage grades, by the attack side or the defend side.
    void mSetShipDamage(bool attackSide, std::int32_t serial, std::int32_t grade);
    // The mean grade of the side's first ships (serials 1 up to the ships created, at most
    // kMaxSerial); 0 for a side without ships.
    float mMeanDamage(bool attackSide) const;

    std::int32_t mGetPirateTeam() const { return fPirateTeam; }

protected:
    std::int32_t mRecountReason(std::int32_t team) const override;

    std::int32_t fPirateTeam;
    tBoundedTable<1, kMaxSerial> fAttackShipDamage;
    tBoundedTable<1, kMaxSerial> fDefendShipDamage;
    bool fPirateActive = false;
};

// The foray missions: defend side 0, 2, 3; attack side 1, 4, 5; results for slots 0 to 5. The
// pirate team (6) is the world object's.
constexpr tFrontLayout kForayLayout = {{0, 2, 3}, {1, 4, 5}, -1, -1, 6};
constexpr std::int32_t kForayPirateTeam = 6;
