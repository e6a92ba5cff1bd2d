// The shared team specs, catalogue letters and relation matrices of the front missions.
#include "FrontSpecs.h"

#include "BaseTeam.h"
#include "FrontTeams.h"

#include <algorithm>

// Builds the data the front missions start from: spec values, team rows, catalogue letters and the
// relation matrix. The functions keep no state and are joined only by team numbers, since a row's
// position in FrontTeamSpecs is the team index that FrontCloseToPlayers takes and FrontRelations
// tests for. Reordering the rows therefore means changing the side tests too. A mission passes its
// values through and gets back its own copy to adjust.
tMissionSpecValues FrontSpecValues(tMissionSpecValues values)
{
    values.fRange2High = 60;
    values.fSpecFlags = 288;
    return values;
}

std::vector<tFrontTeamSpec> FrontTeamSpecs(std::int32_t count, std::int32_t baseFlags, std::int32_t titleText)
{
    // clang-format off
    const tFrontTeamSpec rows[] = {
        {{.fTeamName = "Defend Team1", .fPlayable = true, .fTeamCountValue = 2, .fTeamRaceMask = 0xffff,
          .fSideMask = 0x60000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
         titleText},
        {{.fTeamName = "Attack Team1", .fPlayable = true, .fTeamCountValue = 3, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
         titleText},
        {{.fTeamName = "Defend Team2", .fTeamCountValue = 1, .fTeamRaceMask = 0xffff, .fSideMask = 0x40000,
          .fClass = &typeid(tDefendTeam2), .fSpareValue = 1},
         titleText},
        {{.fTeamName = "Defend Team3", .fTeamCountValue = 1, .fTeamRaceMask = 0xffff, .fSideMask = 0x40000,
          .fClass = &typeid(tDefendTeam3), .fSpareValue = 1},
         titleText},
        {{.fTeamName = "Attack Team2", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tAttackTeam2), .fSpareValue = 0},
         titleText},
        {{.fTeamName = "Attack Team3", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tAttackTeam3), .fSpareValue = 0},
         titleText},
        {{.fTeamName = "Base Team", .fPlayable = true, .fTeamExtraValue = 1.0f, .fTeamRaceMask = 0xffff,
          .fSideMask = baseFlags, .fClass = &typeid(tBaseTeam), .fTitleText = "Mystery?"}},
        {{.fTeamName = "Map Team", .fTeamExtraValue = 1.0f, .fTeamRaceMask = 23, .fSideMask = 0x70000,
          .fClass = &typeid(tMapTeam), .fTitleText = "Mystery?"}},
    };
    // clang-format on
    const std::int32_t rowCount = static_cast<std::int32_t>(sizeof(rows) / sizeof(rows[0]));
    // The map team is the last row, so a count of 7 leaves out just that one. A negative count
    // gives an empty list and anything above 8 gives all 8 rows. The copied class pointers stay
    // valid because type_info objects last as long as the program.
    return std::vector<tFrontTeamSpec>(rows, rows + std::clamp(count, 0, rowCount));
}

void FrontCloseToPlayers(std::vector<tFrontTeamSpec>& specs, std::int32_t team)
{
    // An index outside the list leaves the specs untouched, which matters when a mission took
    // fewer rows.
    if (team < 0 || team >= static_cast<std::int32_t>(specs.size())) {
        return;
    }
    specs[team].fSpec.fPlayable = false;
    specs[team].fSpec.fTeamExtraValue = 0.0f;
}

std::vector<std::pair<char, std::int32_t>> FrontCatalogue(std::int32_t jValue)
{
    return {{'G', 16}, {'H', 15}, {'I', 15}, {'J', jValue}, {'W', 14}, {'X', 14}, {'Y', 14}};
}

std::vector<const char*> FrontRelations(std::int32_t count, eBaseSide baseSide)
{
    constexpr std::int32_t kBaseTeam = 6;
    constexpr std::int32_t kMapTeam = 7;
    // The side of a fighting team: 0 defend, 1 attack.
    const auto side = [baseSide](std::int32_t team) {
        if (team == kBaseTeam) {
            return baseSide == eBaseSide::kWithDefenders ? 0 : 1;
        }
        // Team 7 would come out as a defender here, but the loop below handles the map team before
        // asking for a side.
        return team == 1 || team == 4 || team == 5 ? 1 : 0;
    };
    std::vector<const char*> codes;
    for (std::int32_t row = 0; row < count; ++row) {
        for (std::int32_t column = 0; column < count; ++column) {
            // The diagonal is tested first so that the map team against itself gives "--" and not
            // "NX".
            if (row == column) {
                codes.push_back("--");
            } else if (row == kMapTeam) {
                codes.push_back("NX");
            } else if (column == kMapTeam) {
                codes.push_back("NI");
            } else {
                // The code for a pair sits at row * count + column. With 7 teams, row 1 and column
                // 4 are both attackers, so entry 11 is "AI"; row 0 and column 1 are opposed, so
                // entry 1 is "WD".
                codes.push_back(side(row) == side(column) ? "AI" : "WD");
            }
        }
    }
    return codes;
}
