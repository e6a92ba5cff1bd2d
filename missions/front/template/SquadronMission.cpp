// The squadron builds' mission class and the tables the fleet and squadron actions share.
#include "SquadronMission.h"

#include "BaseTeam.h"
#include "FrontTeams.h"

namespace {

// Both the length of the mask table and the bound of its index test, so a new variant needs a new
// mask with it.
constexpr std::int32_t kMapVariants = 5;

}  // namespace

// The setup plays no part in the choice. Variants 0 and 1 have the same terrain mask in
// mGetLocationMask.
std::int32_t tSquadronMission::mChooseMapVariant(const tMissionSetup& /*setup*/)
{
    return 1;
}

tLocationMask tSquadronMission::mGetLocationMask(std::int32_t variant)
{
    // The masks for variants 1 to 4 are separate runs of six bits: 0 to 5, 6 to 11, 12 to 17 and
    // 18 to 23. The value for any other variant sets bits 0 to 25 and so includes all of them.
    constexpr std::int32_t kTerrainMasks[kMapVariants] = {63, 63, 4032, 0x3f000, 0xfc0000};
    return tLocationMask(variant >= 0 && variant < kMapVariants ? kTerrainMasks[variant] : 0x3ffffff, 4095,
                         31);
}

// The position in the list is the team's index: 0 to 2 defend, 3 to 5 attack, 6 the map team. The
// relation matrix counts on this order. The map team has its own title and ignores titleText.
std::vector<tFrontTeamSpec> SquadronTeamSpecs(std::int32_t titleText)
{
    // clang-format off
    return {
        {{.fTeamName = "Defend Team1", .fPlayable = true, .fTeamCountValue = 2, .fTeamRaceMask = 0xffff,
          .fSideMask = 0x60000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
         titleText},
        {{.fTeamName = "Defend Team2", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x10000, .fClass = &typeid(tDefendTeam2), .fSpareValue = 1},
         titleText},
        {{.fTeamName = "Defend Team3", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x10000, .fClass = &typeid(tDefendTeam3), .fSpareValue = 1},
         titleText},
        {{.fTeamName = "Attack Team1", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
         titleText},
        {{.fTeamName = "Attack Team2", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tAttackTeam2), .fSpareValue = 0},
         titleText},
        {{.fTeamName = "Attack Team3", .fPlayable = true, .fTeamCountValue = 3, .fTeamExtraValue = 1.0f,
          .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tAttackTeam3), .fSpareValue = 0},
         titleText},
        {{.fTeamName = "Map Team", .fTeamExtraValue = 1.0f, .fTeamRaceMask = 23, .fSideMask = 0x70000,
          .fClass = &typeid(tMapTeam), .fTitleText = "Mystery?"}},
    };
    // clang-format on
}

// None of these letters is among those on which the squadron rules look for cells for map objects.
std::vector<std::pair<char, std::int32_t>> SquadronCatalogue()
{
    return {{'G', 16}, {'H', 16}, {'I', 16}, {'Y', 14}, {'W', 14}, {'X', 14}, {'B', 2}};
}

// Maps a position in the matrix to a team index: position 1 is team 3, and teams 1 and 2 move to
// positions 2 and 3. A change here means reordering both the rows and the columns of
// SquadronRelations.
std::vector<std::int32_t> SquadronRelationTeams()
{
    return {0, 3, 1, 2, 4, 5, 6};
}

// The list is flat, so a code stands at row times 7 plus column. Team 4 is at position 4: towards
// team 0 that is entry 28, "WD", and towards team 3, at position 1, entry 29, "AI". The fighting
// teams' codes are the same both ways, but the map team has "NX" in its row and "NI" in its
// column.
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
