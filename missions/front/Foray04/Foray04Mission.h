// tForay04Mission: the convoy raid. Raiders 1 to 3 intercept the freighters of team 4 and the
// Q-ships of team 5, escorted by team 0. The mission holds the battle's world object.
#pragma once

#include "ConvoyWorld.h"
#include "TableMission.h"

#include "FamilyClasses.h"

class tForay04Mission : public tFirstMapVariant<tTableMission> {
public:
    tForay04Mission();

    tWorldConditions& mWorld() { return fWorld; }

    // (terrain mask, 4095, 31) for the four terrains; any terrain for another variant.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    // The escort's briefing for races 0 to 15 of team 0, the raid briefing for teams 1 to 3.
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // The framework's start, the relations, then a recount.
    void mStartMission() override;

private:
    tWorldConditions fWorld;
};

// The world object of the battle being fought; none outside a battle.
inline tWorldConditions* ConvoyBattleWorld()
{
    tForay04Mission* battle = CurrentMission<tForay04Mission>();
    return battle ? &battle->mWorld() : nullptr;
}
