// The foray template's pure rules without a battle: damage grades, the world object's bounded
// grade tables and side means, the recount's end rule, the rating levels from the means, the
// strength adjustment and the pirate budget, and the team specs and relations it builds.
#include "ForayClasses.h"
#include "ForayData.h"
#include "ForayShips.h"
#include "ForayTeams.h"
#include "ForayVictory.h"
#include "ForayWorld.h"

#include "Team/TeamInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

// This program links the fixture patrol's foray data (ForayFixture.cpp): its pirate rule (a roll
// above 90; 0.7, 1.0 and 1.4 of team 0's value) is the one under test.

namespace {

TEST(ForayShips, DamageGradesByPercentage)
{
    const std::pair<float, std::int32_t> cases[] = {
        {0.0f, 0},  {20.0f, 0}, {25.0f, 0}, {25.5f, 1}, {30.0f, 1},  {50.0f, 1},  {50.01f, 2},
        {60.0f, 2}, {75.0f, 2}, {75.1f, 3}, {99.9f, 3}, {100.0f, 4}, {100.5f, 3}, {-10.0f, 0},
    };
    for (const auto& [damage, grade] : cases) {
        EXPECT_EQ(DamageGrade(damage), grade) << damage << " %";
    }
}

// A world object whose counts a test sets directly.
class tTestWorld : public tWorldConditions {
public:
    tTestWorld() : tWorldConditions(kForayLayout, kForayPirateTeam) {}
    using tWorldConditions::mRecountReason;
    void mSetCounts(std::int32_t attack, std::int32_t defend, bool pirates)
    {
        fAttackTeamsAlive = attack;
        fDefendTeamsAlive = defend;
        fPirateActive = pirates;
    }
};

TEST(ForayWorld, GradesAreKeptForSerialsOneToTwentyOnly)
{
    tTestWorld world;
    for (std::int32_t serial : {-1, 0, 21, INT_MAX, INT_MIN}) {
        world.mSetAttackShipDamage(serial, 3);
        world.mSetDefendShipDamage(serial, 3);
        EXPECT_EQ(world.mGetAttackShipDamage(serial), 0) << "serial " << serial;
        EXPECT_EQ(world.mGetDefendShipDamage(serial), 0) << "serial " << serial;
    }
    world.mSetAttackShipDamage(20, 4);
    world.mSetDefendShipDamage(1, 2);
    EXPECT_EQ(world.mGetAttackShipDamage(20), 4);
    EXPECT_EQ(world.mGetDefendShipDamage(1), 2);
    EXPECT_EQ(world.mGetAttackShipDamage(1), 0) << "the sides keep their own grades";
}

TEST(ForayWorld, SideMeansOverTheFirstTwentyShips)
{
    tTestWorld world;
    EXPECT_EQ(world.mMeanDamage(true), 0.0f) << "no ship created";
    for (int i = 0; i < 4; ++i) {
        world.mAddAttackShip();
    }
    world.mSetAttackShipDamage(1, 4);
    world.mSetAttackShipDamage(2, 2);
    EXPECT_EQ(world.mMeanDamage(true), 1.5f);
    EXPECT_EQ(world.mMeanDamage(false), 0.0f);
    // Twenty-five defend ships: the first twenty are rated, the five beyond them have no grade.
    for (int i = 0; i < 25; ++i) {
        world.mAddDefendShip();
    }
    for (std::int32_t serial = 1; serial <= 25; ++serial) {
        world.mSetDefendShipDamage(serial, serial <= 10 ? 4 : 0);
    }
    EXPECT_EQ(world.mGetDefendShipsCreated(), 25);
    EXPECT_EQ(world.mMeanDamage(false), 2.0f);
}

TEST(ForayWorld, ANewBattleStartsSerialsGradesAndPiratesAgainButKeepsTheTeamCounts)
{
    tTestWorld world;
    world.mAddAttackTeam();
    world.mAddDefendTeam();
    world.mAddAttackShip();
    world.mAddDefendShip();
    world.mSetAttackShipDamage(1, 4);
    world.mSetPirateActive(true);
    world.mBeginBattle();
    EXPECT_EQ(world.mGetAttackShipsCreated(), 0);
    EXPECT_EQ(world.mGetDefendShipsCreated(), 0);
    EXPECT_EQ(world.mGetAttackShipsAlive(), 0);
    EXPECT_EQ(world.mGetAttackShipDamage(1), 0);
    EXPECT_FALSE(world.mIsPirateActive());
    EXPECT_EQ(world.mGetAttackTeamsCreated(), 1);
    EXPECT_EQ(world.mGetDefendTeamsCreated(), 1);
}

TEST(ForayWorld, RecountEndRuleBySidesAndPirates)
{
    const struct {
        std::int32_t fAttack, fDefend;
        bool fPirates;
        std::int32_t fDefender, fAttacker;  // the reasons of team 0 and team 1
    } cases[] = {
        {0, 2, false, kEndWon, kEndLost},
        {2, 0, false, kEndLost, kEndWon},
        {0, 0, false, kEndWon, kEndLost},
        {1, 1, false, 0, 0},
        {0, 2, true, 0, 0},
        {2, 0, true, 0, 0},
        {0, 0, true, kEndLost, kEndLost},
        {1, 1, true, 0, 0},
    };
    tTestWorld world;
    for (const auto& c : cases) {
        world.mSetCounts(c.fAttack, c.fDefend, c.fPirates);
        const std::string what = "attack " + std::to_string(c.fAttack) + ", defend " +
                                 std::to_string(c.fDefend) + (c.fPirates ? ", pirates" : "");
        for (std::int32_t team : {0, 2, 3}) {
            EXPECT_EQ(world.mRecountReason(team), c.fDefender) << what << ", team " << team;
        }
        for (std::int32_t team : {1, 4, 5}) {
            EXPECT_EQ(world.mRecountReason(team), c.fAttacker) << what << ", team " << team;
        }
    }
}

TEST(ForayVictory, LevelsFromTheMeansOfBothSides)
{
    const struct {
        float fOwn, fOther;
        std::int32_t fLevel;
    } cases[] = {
        {0.0f, 0.0f, 3},  // neither side damaged: ratio 0.5
        {0.0f, 1.5f, 0},  // only the other side damaged: ratio 3
        {1.5f, 0.0f, 4},  // ratio 0
        {1.0f, 2.0f, 1},  // ratio 2 is not above 2
        {2.0f, 1.0f, 3},  // ratio 0.5 is not above 0.5
        {1.0f, 2.1f, 0},  {1.0f, 1.0f, 2}, {1.0f, 1.01f, 1},
        {2.0f, 1.02f, 2}, {4.0f, 1.0f, 4},  // ratio 0.25 is not above 0.25
        {4.0f, 1.1f, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DamageLevel(c.fOwn, c.fOther), c.fLevel) << "own " << c.fOwn << ", other " << c.fOther;
    }
}

TEST(ForayVictory, StrengthAdjustmentByLevelAndSides)
{
    const struct {
        std::int32_t fLevel, fOwn, fOther, fAdjustment;
    } cases[] = {
        {0, 2000, 1000, -62},  // (1000 / 2000 - 1) x 125 = -62.5
        {0, 1000, 2000, 50},   // the weaker side: x 50
        {1, 2000, 1000, -31},  // x 62
        {1, 1000, 2000, 25},      {2, 2000, 1000, -15},
        {2, 1000, 2000, 12},      {1, 1000, 1000, 0},  // equal sides: the weaker multiplier of a zero factor
        {0, 1000, 0, -125},                            // no other side
        {3, 1000, 2000, 0},       {4, 2000, 1000, 0},
        {-1, 1000, 2000, 0},      {0, 0, 1000, 0},  // an own side without value gets no adjustment
        {0, 1, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrengthAdjustment(c.fLevel, c.fOwn, c.fOther), c.fAdjustment)
            << "level " << c.fLevel << ", own " << c.fOwn << ", other " << c.fOther;
    }
}

TEST(ForayTeams, PirateBudgetByDifficulty)
{
    const struct {
        std::int32_t fReference, fDifficulty, fBudget;
    } cases[] = {
        {1000, 0, 700}, {1000, 1, 1000},       {1000, 2, 1400},
        {1000, 3, 0},   {1000, -1, 0},         {333, 2, 466},
        {0, 2, 0},      {INT_MAX, 2, INT_MAX}, {INT_MAX, 0, 1503238552},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PirateBudget(c.fReference, c.fDifficulty), c.fBudget)
            << c.fReference << " at difficulty " << c.fDifficulty;
    }
}

TEST(ForayTeams, SpecsTakeTheMasksAndStopAtTheirCount)
{
    const std::vector<tFrontTeamSpec> six = ForayTeamSpecs({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six[5].fMask, 6);
    EXPECT_EQ(six[5].fClass, typeid(tAttackTeam3));
    const std::vector<tFrontTeamSpec> seven = ForayTeamSpecs({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(seven.size(), 7u) << "no team beyond the pirates";
    EXPECT_EQ(seven[6].fClass, typeid(tCorsanTeam));
    EXPECT_STREQ(seven[6].fTitle, "Mystery?");
    EXPECT_EQ(seven[6].fTitleText, -1);
}

TEST(ForayTeams, RelationsWithoutThePiratesAreTheTopLeftOfTheMatrix)
{
    const std::vector<const char*> seven = ForayRelations(7);
    const std::vector<const char*> six = ForayRelations(6);
    ASSERT_EQ(seven.size(), 49u);
    ASSERT_EQ(six.size(), 36u);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_STREQ(six[row * 6 + column], seven[row * 7 + column]) << row << ", " << column;
        }
    }
}

}  // namespace
