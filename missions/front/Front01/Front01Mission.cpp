// The planet assault's mission class, its description tables, rules and world object.
#include "Front01Mission.h"

#include "BaseTeam.h"
#include "FrontRules.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

constexpr std::int32_t kTeamTitle = 23;

const tFrontMissionData kFront01 = {
    0,  // mission name
    1,  // title
    0,
    0,
    60,
    1,
    288,
    65,
    {0, 2, 0x7000},
    {
        // name, weight, playable, count, second weight, mask, flags, class, side, title
        {"Defend Team1", 1.0f, true, 2, 0.0f, 0xffff, 0x60000, typeid(tDefendTeam), 1, kTeamTitle, nullptr},
        {"Attack Team1", 1.0f, true, 3, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam), 0, kTeamTitle, nullptr},
        {"Defend Team2", 1.0f, false, 1, 0.0f, 0xffff, 0x40000, typeid(tDefendTeam2), 1, kTeamTitle, nullptr},
        {"Defend Team3", 1.0f, false, 1, 0.0f, 0xffff, 0x40000, typeid(tDefendTeam3), 1, kTeamTitle, nullptr},
        {"Attack Team2", 1.0f, true, 1, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam2), 0, kTeamTitle, nullptr},
        {"Attack Team3", 1.0f, true, 1, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam3), 0, kTeamTitle, nullptr},
        {"Base Team", 1.0f, true, 0, 1.0f, 0xffff, 0x10001, typeid(tBaseTeam), -1, -1, "Mystery?"},
        {"Map Team", 1.0f, false, 0, 1.0f, 23, 0x70000, typeid(tMapTeam), -1, -1, "Mystery?"},
    },
    {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 13}, {'W', 14}, {'X', 14}, {'Y', 14}},
    {
        "--", "WD", "AI", "AI", "WD", "WD", "WD", "NI", "WD", "--", "WD", "WD", "AI", "AI", "AI", "NI",
        "AI", "WD", "--", "AI", "WD", "WD", "WD", "NI", "AI", "WD", "AI", "--", "WD", "WD", "WD", "NI",
        "WD", "AI", "WD", "WD", "--", "AI", "AI", "NI", "WD", "AI", "WD", "WD", "AI", "--", "AI", "NI",
        "WD", "AI", "WD", "WD", "AI", "AI", "--", "NI", "NX", "NX", "NX", "NX", "NX", "NX", "NX", "--",
    },
    2,  // briefing
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront01;
}

tFront01::tFront01() : tFrontMission(kFront01)
{
}

const tFrontMissionData& Front01Data()
{
    return kFront01;
}

tFrontRules& FrontRules()
{
    static tFrontRules rules(kFrontLayout);
    return rules;
}

tWorldConditions& World()
{
    static tWorldConditions world(kFrontLayout);
    return world;
}
