// tShipyardMission: the mission class a shipyard deliverable builds on its table, with the rules
// the deliverable hands it (the mission is rebuilt for every battle of a load, its rules with it):
// the attackers' and the defenders' briefings in the name index, and the fighting teams' strength
// lists.
#pragma once

#include "ShipyardRules.h"
#include "TableMission.h"

#include "FamilyClasses.h"

#include <cstdint>
#include <vector>

// The relation matrix of slots 0 to 6, row by row: the attack teams 0 to 2 allied among
// themselves and hostile to the rest; the defend teams 3 to 5 and the shipyard team 6 allied.
std::vector<const char*> ShipyardRelations();

class tShipyardMission : public tFirstMapVariant<tTableMission> {
public:
    static constexpr std::int32_t kAttackBriefing = 4;
    static constexpr std::int32_t kDefendBriefing = 5;
    static constexpr std::int32_t kBriefedRaces = 16;
    static constexpr std::int32_t kStrengthEntries = 3;
    static constexpr std::int32_t kMaxStrengthValue = 0x7fff;

    // A factor window {low, high} of every entry of teams 1 to 5, relative to team 0.
    using tStrengthWindows = float[kShipyardFightingTeams - 1][kStrengthEntries][2];

    // The reference is kept; the rules must live as long as the mission.
    tShipyardMission(const tFrontMissionData& data, tShipyardRules& rules)
        : tFirstMapVariant<tTableMission>(data), fRules(rules)
    {
    }

    tShipyardRules& mRules() const { return fRules; }
    const tShipyardValues& mValues() const { return fRules.fValues; }

protected:
    // Races 0 to 15 of teams 0 to `teams` - 1: the attackers' briefing for an attack slot, the
    // defenders' for any other.
    void mFillBriefings(std::int32_t teams);
    // Team 0: three entries of classes 3 to 12 at any value; teams 1 to 5: three entries of classes
    // 3 to 12 each, entry e of team t within the factors windows[t - 1][e].
    void mAddFightingStrengths(const tStrengthWindows& windows);

    tShipyardRules& fRules;
};

// The rules of the battle being fought; none outside a battle.
inline tShipyardRules* ShipyardBattleRules()
{
    tShipyardMission* battle = CurrentMission<tShipyardMission>();
    return battle ? &battle->mRules() : nullptr;
}
