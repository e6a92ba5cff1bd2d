// The squadron builds' mission class and the tables the fleet and squadron actions share.
#include "SquadronMission.h"

#include "BaseTeam.h"
#include "FrontTeams.h"

namespace {

constexpr std::int32_t kMapVariants = 5;

}  // namespace

std::int32_t tSquadronMission::mChooseMapVariant(const tMissionSetup& /*setup*/)
{
    return 1;
}

tLocationMask tSquadronMission::mGetLocationMask(std::int32_t variant)
{
    constexpr std::int32_t kTerrainMasks[kMapVariants] = {63, 63, 4032, 0x3f000, 0xfc0000};
    return tLocationMask(variant >= 0 && variant < kMapVariants ? kTerrainMasks[variant] : 0x3ffffff, 4095,
                         31);
}

std::vector<tFrontTeamSpec> SquadronTeamSpecs(std::int32_t titleText)
{
    // name, weight, playable, count, second weight, mask, flags, class, side, title
    return {
        {"Defend Team1", 1.0f, true, 2, 0.0f, 0xffff, 0x60000, typeid(tDefendTeam), 1, titleText, nullptr},
        {"Defend Team2", 1.0f, true, 1, 1.0f, 0xffff, 0x10000, typeid(tDefendTeam2), 1, titleText, nullptr},
        {"Defend Team3", 1.0f, true, 1, 1.0f, 0xffff, 0x10000, typeid(tDefendTeam3), 1, titleText, nullptr},
        {"Attack Team1", 1.0f, true, 1, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam), 0, titleText, nullptr},
        {"Attack Team2", 1.0f, true, 1, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam2), 0, titleText, nullptr},
        {"Attack Team3", 1.0f, true, 3, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam3), 0, titleText, nullptr},
        {"Map Team", 1.0f, false, 0, 1.0f, 23, 0x70000, typeid(tMapTeam), -1, -1, "Mystery?"},
    };
}

std::vector<std::pair<char, std::int32_t>> SquadronCatalogue()
{
    return {{'G', 16}, {'H', 16}, {'I', 16}, {'Y', 14}, {'W', 14}, {'X', 14}, {'B', 2}};
}

std::vector<std::int32_t> SquadronRelationTeams()
{
    return {0, 3, 1, 2, 4, 5, 6};
}

std::vector<const char*> SquadronRelations()
{
    // Rows and columns in the order 0, 3, 1, 2, 4, 5, 6.
    return {
        "--", "WD", "AI", "AI", "WD", "WD", "NI",  //
        "WD", "--", "WD", "WD", "AI", "AI", "NI",  //
        "AI", "WD", "--", "AI", "WD", "WD", "NI",  //
        "AI", "WD", "AI", "--", "WD", "WD", "NI",  //
        "WD", "AI", "WD", "WD", "--", "AI", "NI",  //
        "WD", "AI", "WD", "WD", "AI", "--", "NI",  //
        "NX", "NX", "NX", "NX", "NX", "NX", "--",  //
    };
}
