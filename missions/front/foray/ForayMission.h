// tForayMission: the mission class on the foray template, described from the deliverable's
// tForayData, with the rules and the world object the deliverable hands it. The battle uses the
// first map unless the set-up names one, every team's ships come from the host's set-up, and the
// start loads the relations and recounts at once, so that a side without a ship in play loses
// before anything happens. The game rebuilds the mission for every battle of a load, so each
// battle has a new world object.
#pragma once

#include "ForayData.h"
#include "ForayRules.h"
#include "ForayWorld.h"
#include "TableMission.h"

#include "FamilyClasses.h"

#include <cstdint>

class tForayMission : public tFirstMapVariant<tTableMission> {
public:
    // The references are kept; the data, the rules and the world must live as long as the mission.
    tForayMission(const tForayData& data, tForayRules& rules, tWorldConditions& world)
        : tFirstMapVariant(data.fMission), fForay(data), fRules(rules), fWorld(world)
    {
    }

    const tForayData& mData() const { return fForay; }
    tForayRules& mRules() const { return fRules; }
    const tForayValues& mValues() const { return fRules.fValues; }
    tWorldConditions& mWorld() const { return fWorld; }

    // (terrain, 4095, 31): the plain and the Sun map 63, the Asteroids 4032, the Nebula 0x3f000,
    // the BlackHole 0xfc0000, any other 0x3ffffff.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    // Team 0 three fixed windows, teams 1 to 5 three windows relative to their value.
    void mFillStrengths() override;
    // The framework's start, the relation matrix, then a recount.
    void mStartMission() override;

protected:
    const tForayData& fForay;
    tForayRules& fRules;
    tWorldConditions& fWorld;
};

// The foray mission of the battle being fought; none outside a battle.
inline tForayMission* ForayBattle()
{
    return CurrentMission<tForayMission>();
}
