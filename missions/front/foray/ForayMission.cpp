// The foray patrols' map variants, strengths, team specs, relations and the start of their battle.
#include "ForayMission.h"

#include "ForayClasses.h"
#include "ForayWorld.h"

namespace {

// Both ends of the hull range go unchanged to mAddStrength for teams 0 to 5.
constexpr std::int32_t kLowHull = 3;
constexpr std::int32_t kHighHull = 12;
// The upper bound of team 0's windows, an absolute value, unlike the factors the other five teams
// pass.
constexpr std::int32_t kMaxValue = 0x7fff;
constexpr std::int32_t kWindows = 3;  // strength entries per team

// The relations of the seven teams, row i holding team i's codes toward teams 0..6: the defend
// teams 0, 2, 3 and the attack teams 1, 4, 5 allied among themselves and at war with the other
// side, everyone at war with the pirates in both directions.
constexpr const char* kRelations[7][7] = {
    {"--", "WD", "AI", "AI", "WD", "WD", "WD"}, {"WD", "--", "WD", "WD", "AI", "AI", "WD"},
    {"AI", "WD", "--", "AI", "WD", "WD", "WD"}, {"AI", "WD", "AI", "--", "WD", "WD", "WD"},
    {"WD", "AI", "WD", "WD", "--", "AI", "WD"}, {"WD", "AI", "WD", "WD", "AI", "--", "WD"},
    {"WD", "WD", "WD", "WD", "WD", "WD", "--"},
};

}  // namespace

// A row's position is its team index, so the rows must keep the order of kRelations. The number of
// masks decides how many teams exist: six leave out the last row, the pirates, and seven keep it.
std::vector<tFrontTeamSpec> ForayTeamSpecs(const std::vector<std::int32_t>& masks)
{
    const std::int32_t title = nForayText::kTeamTitle;
    // The race masks come from the mission.
    // clang-format off
    const tFrontTeamSpec rows[] = {
        {{.fTeamName = "Defend Team1", .fPlayable = true, .fTeamCountValue = 2, .fSideMask = 0x60000,
          .fClass = &typeid(tDefendTeam)},
         title},
        {{.fTeamName = "Attack Team1", .fPlayable = true, .fTeamCountValue = 3, .fTeamExtraValue = 1.0f,
          .fSideMask = 0x20000, .fClass = &typeid(tAttackTeam)},
         title},
        {{.fTeamName = "Defend Team2", .fPlayable = true, .fTeamCountValue = 1, .fSideMask = 0x40000,
          .fClass = &typeid(tDefendTeam2)},
         title},
        {{.fTeamName = "Defend Team3", .fPlayable = true, .fTeamCountValue = 1, .fSideMask = 0x40000,
          .fClass = &typeid(tDefendTeam3)},
         title},
        {{.fTeamName = "Attack Team2", .fPlayable = true, .fTeamCountValue = 1, .fSideMask = 0x20000,
          .fClass = &typeid(tAttackTeam2)},
         title},
        {{.fTeamName = "Attack Team3", .fPlayable = true, .fTeamCountValue = 1, .fSideMask = 0x20000,
          .fClass = &typeid(tAttackTeam3)},
         title},
        {{.fTeamName = "Corsan Team", .fPlayable = true, .fSideMask = 0x60000, .fClass = &typeid(tCorsanTeam),
          .fTitleText = "Mystery?"}},
    };
    // clang-format on
    std::vector<tFrontTeamSpec> specs;
    // Masks beyond the seventh are ignored, and an empty list gives no teams.
    for (std::size_t i = 0; i < masks.size() && i < sizeof rows / sizeof rows[0]; ++i) {
        specs.push_back(rows[i]);
        // Only the copy gets the mask; the row itself leaves its race mask unset.
        specs.back().fSpec.fTeamRaceMask = masks[i];
    }
    return specs;
}

// The matrix is flattened with a stride of `teams`, not 7. With 6 teams it has 36 codes, and team
// 1's code toward team 4 stands at 1 * 6 + 4 = 10, "AI". Zero or fewer teams give an empty list,
// more than 7 the full 49 codes.
std::vector<const char*> ForayRelations(std::int32_t teams)
{
    std::vector<const char*> codes;
    for (std::int32_t row = 0; row < teams && row < 7; ++row) {
        for (std::int32_t column = 0; column < teams && column < 7; ++column) {
            codes.push_back(kRelations[row][column]);
        }
    }
    return codes;
}

// The team specs and the relations both take their size from fMasks, and both stop at seven, so
// the matrix fits the team list.
tFrontMissionData ForayMissionData(const tForayDescription& description)
{
    // An array cannot initialize another array as a whole, so its three elements are passed one by
    // one.
    const std::uint32_t(&locationSpec)[3] = description.fLocationSpec;
    return {.fNameText = nForayText::kName,
            .fTitleText = nForayText::kTitle,
            .fSpec = {.fLocationSpec = {locationSpec[0], locationSpec[1], locationSpec[2]},
                      .fRange2High = 60,
                      .fNumber2 = 3,
                      .fSpecFlags = 288,
                      .fSpecCode = description.fSpecCode},
            .fTeamSpecs = ForayTeamSpecs(description.fMasks),
            .fCatalogue = description.fCatalogue,
            .fRelations = ForayRelations(static_cast<std::int32_t>(description.fMasks.size())),
            .fBriefingText = nForayText::kBriefing};
}

// The masks are separate groups of six bits: 0 to 5, 6 to 11, 12 to 17 and 18 to 23. Variants 0
// and 1 share the first group.
tLocationMask tForayMission::mGetLocationMask(std::int32_t variant)
{
    constexpr std::int32_t kTerrainMasks[] = {63, 63, 4032, 0x3f000, 0xfc0000};
    // The check keeps a negative or too large variant from indexing outside the table; its mask
    // covers bits 0 to 25, thus all four groups.
    if (variant < 0 || variant >= static_cast<std::int32_t>(sizeof kTerrainMasks / sizeof kTerrainMasks[0])) {
        return tLocationMask(0x3ffffff, 4095, 31);
    }
    return tLocationMask(kTerrainMasks[variant], 4095, 31);
}

void tForayMission::mFillStrengths()
{
    for (std::int32_t window = 0; window < kWindows; ++window) {
        mAddStrength(0, kLowHull, kHighHull, 0, kMaxValue);
    }
    for (std::int32_t team = 1; team <= tForayData::kRelativeTeams; ++team) {
        // The table has no entry for team 0, hence the shift by one: team 1 reads entry 0 and team
        // 5 entry 4. The pirates at 6 get no window here, as PirateBudget sets their ship's value.
        const tForayStrength& strength = fForay.fStrengths[team - 1];
        for (std::int32_t window = 0; window < kWindows; ++window) {
            mAddStrength(team, kLowHull, kHighHull, strength.fLow, strength.fHigh);
        }
    }
}

void tForayMission::mStartMission()
{
    // A start that reports false skips the recount.
    if (mStartWithRelations()) {
        fWorld.mRecount();
    }
}
