// The defend-and-ambush family's rules that are plain code: the rating by the share destroyed (with
// its single-precision rounding at the bounds), the text tables by race, hull class and level, the
// fleet designs by race, the location masks, and the counter object's end test.
#include "Ambush.h"
#include "DefendFamily.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <string>

// No mission is built here.
tScript* CreateMissionScript()
{
    return nullptr;
}

namespace {

TEST(DefendRules, TheShareDestroyedRatesWithItsRoundingAtTheBounds)
{
    struct tCase {
        std::int32_t fScore, fValue, fLevel;
    };
    const tCase cases[] = {
        {510, 510, 0}, {4, 5, 0},                 // exactly four fifths rounds above 0.8
        {79, 100, 1},  {270, 510, 1}, {1, 2, 2},  // exactly one half rates 2
        {1, 5, 2},                                // exactly one fifth rounds above 0.2
        {19, 100, 3},  {0, 510, 3},   {0, 0, 3},  // no value at all: level 3, no division
        {7, 0, 3},
    };
    for (const tCase& c : cases) {
        EXPECT_EQ(nDefend::mShareLevel(c.fScore, c.fValue), c.fLevel) << c.fScore << " of " << c.fValue;
    }
}

TEST(DefendRules, OpeningHullAndDebriefTextsFollowTheirTables)
{
    const std::int32_t opening[][2] = {{0, 4},  {1, 5},  {2, 6},  {3, 7},   {5, 8},  {7, 9},
                                       {4, 10}, {6, 11}, {8, -1}, {16, -1}, {-1, -1}};
    for (const auto& row : opening) {
        EXPECT_EQ(nDefend::mRaceOpeningText(row[0], 4), row[1]) << "race " << row[0];
    }
    const std::int32_t hull[][2] = {{2, -1}, {3, 14},  {4, 15},  {5, 15},  {6, 17},  {7, 18}, {8, 18},
                                    {9, 20}, {10, 21}, {11, 22}, {12, 23}, {13, -1}, {-1, -1}};
    for (const auto& row : hull) {
        EXPECT_EQ(nDefend::mHullClassText(row[0], 14), row[1]) << "hull class " << row[0];
    }
    const nDefend::tDebriefTexts debrief = {24, 31};
    const std::int32_t levels[][2] = {{0, 24}, {2, 26}, {4, 28}, {-1, 31}, {5, 31}};
    for (const auto& row : levels) {
        EXPECT_EQ(nDefend::mDebriefText(debrief, row[0]), row[1]) << "level " << row[0];
    }
}

TEST(DefendRules, TheFleetTakesItsDesignsByTheRaceOfTeam0)
{
    const std::pair<std::int32_t, std::string> rows[] = {
        {1, "V-DN V-CA V-NCL V-DD V-FF"},   {0, "T-D7 T-D6 T-D6 T-F5 T-F5"}, {4, "T-D7 T-D6 T-D6 T-F5 T-F5"},
        {5, "J-KR J-WE J-K5R J-SNB J-SNB"}, {2, "U-CA U-CL U-CL U-DD U-DD"}, {6, "U-CA U-CL U-CL U-DD U-DD"},
        {7, "D-DN D-CA D-CW D-DD D-DD"},    {3, "Z-CC Z-CM Z-CM Z-FF Z-FF"}, {8, "E-PAL E-RN E-LN E-HN E-HN"},
        {-1, "E-PAL E-RN E-LN E-HN E-HN"},
    };
    for (const auto& [race, designs] : rows) {
        const char* const* fleet = nDefend::mFleetDesigns(race);
        std::string joined;
        for (std::int32_t k = 0; k < nDefend::kFleetShips; ++k) {
            joined += (k ? " " : "") + std::string(fleet[k]);
        }
        EXPECT_EQ(joined, designs) << "race " << race;
    }
}

TEST(DefendRules, LocationMasksByVariant)
{
    const std::int32_t masks[][2] = {{0, 63},       {1, 63},        {2, 4032},      {3, 0x3F000},
                                     {4, 0xFC0000}, {5, 0x3FFFFFF}, {-1, 0x3FFFFFF}};
    for (const auto& row : masks) {
        const tLocationMask mask = nDefend::mDefendLocationMask(row[0]);
        EXPECT_EQ(mask.fMask1, row[1]) << "variant " << row[0];
        EXPECT_EQ(mask.fMask2, 4095);
        EXPECT_EQ(mask.fMask3, 31);
    }
}

// Without a roster nobody is ended, but the counts move as the rules say; a team leaves the count
// at most down to 0, and a new battle starts every count again.
TEST(DefendRules, TheCounterObjectCountsAndStartsEachBattleAfresh)
{
    tWorldConditions& world = gWorldConditions;
    EXPECT_EQ(nDefend::mCounters(), &world);
    tBattleRecord::mBeginBattles();
    world.mAddTeam();
    for (int k = 0; k < 5; ++k) {
        world.mAddShip();
    }
    world.mAddScore(150);
    world.mCountKilled();
    world.mCountDisengaged();
    world.mRemoveTeam();
    world.mRemoveTeam();
    world.mSetFlag();
    EXPECT_EQ(world.mGetTeamsAlive(), 0);
    EXPECT_EQ(world.mGetTeamsCreated(), 1);
    EXPECT_EQ(world.mGetShipsCreated(), 5);
    EXPECT_EQ(world.mGetKilled(), 1);
    EXPECT_EQ(world.mGetDisengaged(), 1);
    EXPECT_EQ(world.mGetShipsAlive(), 4);
    EXPECT_EQ(world.mGetScore(), 150);
    EXPECT_TRUE(world.mGetFlag());
    world.mAddScore(INT32_MAX);
    EXPECT_EQ(world.mGetScore(), INT32_MAX);
    world.mCheckEnd();  // no roster: nothing to end, nothing dereferenced
    tBattleRecord::mBeginBattles();
    EXPECT_EQ(world.mGetTeamsCreated(), 0);
    EXPECT_EQ(world.mGetShipsCreated(), 0);
    EXPECT_EQ(world.mGetScore(), 0);
    EXPECT_FALSE(world.mGetFlag());
}

}  // namespace
