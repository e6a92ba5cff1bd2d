// The convoy raid's mission class and its description tables.
#include "Foray04Mission.h"

#include "ConvoyClasses.h"
#include "ConvoyWorld.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

// Describes the raid to the table-driven mission base and builds the mission object on that
// description. The table fixes the six teams, their classes and their relations; the overrides add
// what depends on terrain, race or strength. Starting the mission ends in a recount by the world
// object, which applies the end rule from then on. The text numbers here are positions in the
// mission's text table and must move with it.
constexpr std::int32_t kRaidBriefing = 2;
constexpr std::int32_t kEscortBriefing = 3;
constexpr std::int32_t kRaidTitle = 40;
constexpr std::int32_t kEscortTitle = 41;
// Equals the number of bits set in each team's race mask, 0xffff.
constexpr std::int32_t kBriefedRaces = 16;
constexpr std::int32_t kMaxValue = 0x7fff;

// The position of an entry is its team slot, so the order must agree with kEscortTeam to
// kQShipTeam. The relations use the same order for rows and columns and are not symmetrical: row
// 0, column 1 is WD, but row 1, column 0 is WI.
const tFrontMissionData kForay04 = {
    .fSpec =
        {.fLocationSpec = {0, 2, 63}, .fRange2High = 60, .fNumber2 = 4, .fSpecFlags = 1032, .fSpecCode = 1},
    // clang-format off
    .fTeamSpecs =
        {
            {{.fTeamName = "Defend Team1", .fPlayable = true, .fTeamCountValue = 3, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0xffff, .fSideMask = 0x20001, .fClass = &typeid(tDefendTeam)},
             kEscortTitle},
            {{.fTeamName = "Attack Team1", .fPlayable = true, .fTeamCountValue = 2, .fTeamRaceMask = 0xffff,
              .fSideMask = 0x60000, .fClass = &typeid(tAttackTeam)},
             kRaidTitle},
            {{.fTeamName = "Attack Team2", .fTeamCountValue = 1, .fTeamRaceMask = 0xffff, .fSideMask = 0x40001,
              .fClass = &typeid(tAttackTeam)},
             kRaidTitle},
            {{.fTeamName = "Attack Team3", .fTeamCountValue = 1, .fTeamRaceMask = 0xffff, .fSideMask = 0x40001,
              .fClass = &typeid(tAttackTeam)},
             kRaidTitle},
            {{.fTeamName = "Freighter Team", .fPlayable = true, .fTeamExtraValue = 1.0f, .fTeamRaceMask = 0xffff,
              .fSideMask = 0x10000, .fClass = &typeid(tFreighterTeam), .fTitleText = "Mystery?"}},
            {{.fTeamName = "QShip Team", .fPlayable = true, .fTeamExtraValue = 1.0f, .fTeamRaceMask = 0xffff,
              .fSideMask = 0x10000, .fClass = &typeid(tQShipTeam), .fTitleText = "Mystery?"}},
        },
    // clang-format on
    .fCatalogue = {{'X', 16}, {'L', 14}, {'M', 14}, {'N', 14}},
    .fRelations =
        {
            "--", "WD", "WD", "WD", "AI", "AI",  //
            "WI", "--", "AI", "AI", "WD", "WI",  //
            "WI", "AI", "--", "AI", "WD", "WI",  //
            "WI", "AI", "AI", "--", "WD", "WI",  //
            "AI", "WI", "WI", "WI", "--", "AI",  //
            "AI", "WI", "WI", "WI", "AI", "--",  //
        },
    .fBriefingText = kRaidBriefing,
};

}  // namespace

tScript* CreateMissionScript()
{
    // With std::nothrow a failed allocation gives the caller null instead of an exception.
    return new (std::nothrow) tForay04Mission;
}

// The table has static storage and outlives the mission. The base is built before fWorld, so
// nothing in its constructor may use the world object.
tForay04Mission::tForay04Mission() : tFirstMapVariant<tTableMission>(kForay04)
{
}

tLocationMask tForay04Mission::mGetLocationMask(std::int32_t variant)
{
    // Each mask covers six bits of its own: 0 to 5, 6 to 11, 12 to 17 and 18 to 23. The fallback
    // sets bits 0 to 25, two more than the four together. The range check also keeps the index
    // inside the array.
    constexpr std::int32_t kTerrainMasks[] = {63, 4032, 0x3f000, 0xfc0000};
    const std::int32_t terrain = variant >= 0 && variant < 4 ? kTerrainMasks[variant] : 0x3ffffff;
    return tLocationMask(terrain, 4095, 31);
}

void tForay04Mission::mFillNameIndex()
{
    for (std::int32_t race = 0; race < kBriefedRaces; ++race) {
        // Only slots 0 to 3 are written; the freighter and Q-ship entries keep what they had.
        fRaceTextIndex[kEscortTeam][race] = kEscortBriefing;
        for (std::int32_t team = kFirstRaiderTeam; team <= kLastRaiderTeam; ++team) {
            fRaceTextIndex[team][race] = kRaidBriefing;
        }
    }
}

void tForay04Mission::mFillStrengths()
{
    // The same four calls run three times, twelve in all, with 1 ahead of 0 in each round.
    for (std::int32_t entry = 0; entry < 3; ++entry) {
        mAddStrength(1, 3, 12, 0, kMaxValue);
        mAddStrength(0, 3, 12, 0.7f, 1.0f);
        mAddStrength(2, 3, 12, 0.7f, 1.4f);
        mAddStrength(3, 3, 12, 0.7f, 1.4f);
    }
}

void tForay04Mission::mStartMission()
{
    if (mStartWithRelations()) {
        // Runs only when the start succeeded. If no raider has a ship in play by now, this recount
        // already ends the battle, and with no freighter destroyed the escort wins.
        fWorld.mRecount();
    }
}
