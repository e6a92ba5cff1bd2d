// tFrontMission: the mission class of the front missions. It describes the mission from the
// deliverable's tables (tTableMission), holds the rules and the world object the deliverable hands
// it, takes the map variant from the set-up record for the installation group, and starts the
// battle with the relations and a first recount. The game rebuilds the mission for every battle of
// a load, so each battle has a new world object. The installation missions are a
// tInstallationMission of their rules class; the squadron builds a tSquadronMission.
#pragma once

#include "FrontRules.h"
#include "InstallationRules.h"
#include "TableMission.h"
#include "WorldConditions.h"

#include <cstdint>

class tFrontMission : public tTableMission {
public:
    // The references are kept; the rules and the world must live as long as the mission.
    tFrontMission(const tFrontMissionData& data, tFrontRules& rules, tWorldConditions& world)
        : tTableMission(data), fRules(rules), fWorld(world)
    {
    }

    tFrontRules& mRules() const { return fRules; }
    const tFrontValues& mValues() const { return fRules.fValues; }
    tWorldConditions& mWorld() const { return fWorld; }

    // Stores the set-up record's variant field as the mission variant; the first map otherwise.
    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override;
    // (terrain mask, installation group, 31) by variant: the terrain by variant / 4, the group by
    // variant mod 4.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillStrengths() override;
    // The framework's start, the relation matrix, then a recount.
    void mStartMission() override;

private:
    tFrontRules& fRules;
    tWorldConditions& fWorld;
};

// The front mission of the battle being fought; none outside a battle.
inline tFrontMission* FrontBattle()
{
    return CurrentMission<tFrontMission>();
}

// An installation mission (Front01 to Front07): its tables and values, the world object of its
// battle and its rules, the template's tInstallationRules or the mission's own class derived from
// it (constructed from the values and the world).
template <class tRules = tInstallationRules>
class tInstallationMission : public tFrontMission {
public:
    tInstallationMission(const tFrontMissionData& data, const tFrontValues& values)
        : tFrontMission(data, fRules, fWorld), fWorld(values), fRules(values, fWorld)
    {
    }

private:
    tWorldConditions fWorld;
    tRules fRules;
};
