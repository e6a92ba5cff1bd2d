// The shipyard assault's mission class, its description tables and its rules.
#include "Foray05Mission.h"

#include "ShipyardClasses.h"
#include "ShipyardRules.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

constexpr std::int32_t kAttackTitle = 1;
constexpr std::int32_t kDefendTitle = 2;

const tFrontMissionData kForay05 = {
    0,  // mission name
    3,  // the short order
    0,
    0,
    60,
    2,
    288,
    1,
    {0, 2, 0x7fc0},
    {
        // name, weight, playable, count, second weight, mask, flags, class, side, title
        {"Attack Team 1", 1.0f, true, 2, 0.0f, 255, 0x60000, typeid(tAttackTeam), 0, kAttackTitle, nullptr},
        {"Attack Team 2", 1.0f, true, 1, 0.5f, 0x200ff, 0x40000, typeid(tAttackTeam), 0, kAttackTitle,
         nullptr},
        {"Attack Team 3", 1.0f, true, 1, 0.5f, 0x200ff, 0x40000, typeid(tAttackTeam), 0, kAttackTitle,
         nullptr},
        {"Defend Team 1", 1.0f, true, 3, 1.0f, 0x200ff, 0x20000, typeid(tDefendTeam), 1, kDefendTitle,
         nullptr},
        {"Defend Team 2", 1.0f, true, 1, 0.5f, 0x200ff, 0x20000, typeid(tDefendTeam), 1, kDefendTitle,
         nullptr},
        {"Defend Team 3", 1.0f, true, 1, 0.5f, 0x200ff, 0x20000, typeid(tDefendTeam), 1, kDefendTitle,
         nullptr},
        {"Shipyard Team", 1.0f, true, 0, 1.0f, 0x200ff, 0x20000, typeid(tOTDTeam), -1, -1, "Mystery?"},
    },
    {{'G', 16}, {'H', 16}, {'I', 16}, {'T', 14}, {'U', 14}, {'V', 14}, {'W', 18}, {'X', 18}, {'Y', 18}},
    ShipyardRelations(),
    tShipyardMission::kAttackBriefing,
};

// Every entry of teams 1 to 5 within 0.7 to 1.2 times team 0's.
constexpr tShipyardMission::tStrengthWindows kWindows = {
    {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}}, {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}},
    {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}}, {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}},
    {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}},
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay05Mission;
}

tForay05Mission::tForay05Mission() : tShipyardMission(kForay05)
{
    ShipyardRules().fTally.mBeginBattle();
}

tLocationMask tForay05Mission::mGetLocationMask(std::int32_t variant)
{
    constexpr std::int32_t kTerrainMasks[] = {63, 4032, 0x3f000};
    const std::int32_t terrain = variant >= 0 && variant < 3 ? kTerrainMasks[variant] : 0x3ffffff;
    return tLocationMask(terrain, 4095, 31);
}

void tForay05Mission::mFillNameIndex()
{
    mFillBriefings(kShipyardFightingTeams);
}

void tForay05Mission::mFillStrengths()
{
    mAddFightingStrengths(kWindows);
}

void tForay05Mission::mStartMission()
{
    if (mStartWithRelations()) {
        ShipyardRules().mEvaluate();
    }
}

const tFrontMissionData& Foray05Data()
{
    return kForay05;
}

tShipyardRules& ShipyardRules()
{
    static tShipyardRules rules;
    return rules;
}
