// The shipyard assault's mission class and its description tables.
#include "Foray05Mission.h"

#include "ShipyardClasses.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

// Describes the shipyard assault to the framework and creates its script object. The constant
// table below holds the spec, the seven teams, the catalogue letters and the relations; the
// constructor passes it to the shipyard template together with the rules object that the mission
// owns. The overrides then supply the location masks, briefings and strength windows, and the
// start runs the end rule once. The two titles here are indexes into the mission's text table.
constexpr std::int32_t kAttackTitle = 1;
constexpr std::int32_t kDefendTitle = 2;

// A team's position in the list is its index: 0 to 2 attack, 3 to 5 defend and 6 is the shipyard,
// so reordering rows changes which team the rules and texts mean.
const tFrontMissionData kForay05 = {
    .fTitleText = 3,  // the short order
    .fSpec = {.fLocationSpec = {0, 2, 0x7fc0},
              .fRange2High = 60,
              .fNumber2 = 2,
              .fSpecFlags = 288,
              .fSpecCode = 1},
    // clang-format off
    .fTeamSpecs =
        {
            {{.fTeamName = "Attack Team 1", .fPlayable = true, .fTeamCountValue = 2, .fTeamRaceMask = 255,
              .fSideMask = 0x60000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
             kAttackTitle},
            {{.fTeamName = "Attack Team 2", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 0.5f,
              .fTeamRaceMask = 0x200ff, .fSideMask = 0x40000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
             kAttackTitle},
            {{.fTeamName = "Attack Team 3", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 0.5f,
              .fTeamRaceMask = 0x200ff, .fSideMask = 0x40000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
             kAttackTitle},
            {{.fTeamName = "Defend Team 1", .fPlayable = true, .fTeamCountValue = 3, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0x200ff, .fSideMask = 0x20000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
             kDefendTitle},
            {{.fTeamName = "Defend Team 2", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 0.5f,
              .fTeamRaceMask = 0x200ff, .fSideMask = 0x20000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
             kDefendTitle},
            {{.fTeamName = "Defend Team 3", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 0.5f,
              .fTeamRaceMask = 0x200ff, .fSideMask = 0x20000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
             kDefendTitle},
            {{.fTeamName = "Shipyard Team", .fPlayable = true, .fTeamExtraValue = 1.0f, .fTeamRaceMask = 0x200ff,
              .fSideMask = 0x20000, .fClass = &typeid(tOTDTeam), .fTitleText = "Mystery?"}},
        },
    // clang-format on
    .fCatalogue =
        {{'G', 16}, {'H', 16}, {'I', 16}, {'T', 14}, {'U', 14}, {'V', 14}, {'W', 18}, {'X', 18}, {'Y', 18}},
    .fRelations = ShipyardRelations(),
    .fBriefingText = tShipyardMission::kAttackBriefing,
};

// Every entry of teams 1 to 5 within 0.7 to 1.2 times team 0's.
constexpr tShipyardMission::tStrengthWindows kWindows = {
    {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}}, {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}},
    {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}}, {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}},
    {{0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}},
};

}  // namespace

// The nothrow form gives null when memory runs out, instead of an exception.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay05Mission;
}

// The base class is constructed before fForay05Rules, so the template's constructor must not call
// into the rules it is handed.
tForay05Mission::tForay05Mission() : tShipyardMission(kForay05, fForay05Rules)
{
}

tLocationMask tForay05Mission::mGetLocationMask(std::int32_t variant)
{
    constexpr std::int32_t kTerrainMasks[] = {63, 4032, 0x3f000};
    // The range test guards the array read, so a negative variant or one from 3 up takes the wide
    // mask. Variant 1 gives 4032, bits 6 to 11; the wide mask has bits 0 to 25 and so includes all
    // three.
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
    // The end rule is skipped when the start reports false.
    if (mStartWithRelations()) {
        fRules.mEvaluate();
    }
}
