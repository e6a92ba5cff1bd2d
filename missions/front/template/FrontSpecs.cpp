// The shared team specs, catalogue letters and relation matrices of the front missions.
#include "FrontSpecs.h"

#include "BaseTeam.h"
#include "FrontTeams.h"

#include <algorithm>

std::vector<tFrontTeamSpec> FrontTeamSpecs(std::int32_t count, std::int32_t baseFlags, std::int32_t titleText)
{
    // name, weight, playable, count, second weight, mask, flags, class, side, title
    const tFrontTeamSpec rows[] = {
        {"Defend Team1", 1.0f, true, 2, 0.0f, 0xffff, 0x60000, typeid(tDefendTeam), 1, titleText, nullptr},
        {"Attack Team1", 1.0f, true, 3, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam), 0, titleText, nullptr},
        {"Defend Team2", 1.0f, false, 1, 0.0f, 0xffff, 0x40000, typeid(tDefendTeam2), 1, titleText, nullptr},
        {"Defend Team3", 1.0f, false, 1, 0.0f, 0xffff, 0x40000, typeid(tDefendTeam3), 1, titleText, nullptr},
        {"Attack Team2", 1.0f, true, 1, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam2), 0, titleText, nullptr},
        {"Attack Team3", 1.0f, true, 1, 1.0f, 0xffff, 0x20000, typeid(tAttackTeam3), 0, titleText, nullptr},
        {"Base Team", 1.0f, true, 0, 1.0f, 0xffff, baseFlags, typeid(tBaseTeam), -1, -1, "Mystery?"},
        {"Map Team", 1.0f, false, 0, 1.0f, 23, 0x70000, typeid(tMapTeam), -1, -1, "Mystery?"},
    };
    const std::int32_t rowCount = static_cast<std::int32_t>(sizeof(rows) / sizeof(rows[0]));
    return std::vector<tFrontTeamSpec>(rows, rows + std::clamp(count, 0, rowCount));
}

void FrontCloseToPlayers(std::vector<tFrontTeamSpec>& specs, std::int32_t team)
{
    if (team < 0 || team >= static_cast<std::int32_t>(specs.size())) {
        return;
    }
    specs[team].fPlayable = false;
    specs[team].fSecondWeight = 0.0f;
}

std::vector<std::pair<char, std::int32_t>> FrontCatalogue(std::int32_t jValue)
{
    return {{'G', 16}, {'H', 15}, {'I', 15}, {'J', jValue}, {'W', 14}, {'X', 14}, {'Y', 14}};
}

std::vector<const char*> FrontRelations(std::int32_t count, bool baseWithDefenders)
{
    constexpr std::int32_t kBaseTeam = 6;
    constexpr std::int32_t kMapTeam = 7;
    // The side of a fighting team: 0 defend, 1 attack.
    const auto side = [baseWithDefenders](std::int32_t team) {
        if (team == kBaseTeam) {
            return baseWithDefenders ? 0 : 1;
        }
        return team == 1 || team == 4 || team == 5 ? 1 : 0;
    };
    std::vector<const char*> codes;
    for (std::int32_t row = 0; row < count; ++row) {
        for (std::int32_t column = 0; column < count; ++column) {
            if (row == column) {
                codes.push_back("--");
            } else if (row == kMapTeam) {
                codes.push_back("NX");
            } else if (column == kMapTeam) {
                codes.push_back("NI");
            } else {
                codes.push_back(side(row) == side(column) ? "AI" : "WD");
            }
        }
    }
    return codes;
}
