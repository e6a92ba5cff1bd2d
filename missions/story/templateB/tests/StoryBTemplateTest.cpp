// Story template B's pure rules, without a battle: the budgets by difficulty and the hail menu
// lookup (the fixture mission's tables, StoryBFixture.cpp).
#include "StoryBRoles.h"
#include "StoryBTables.h"
#include "StoryBVictory.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Checks two rules that need no running battle: scaling a budget by its difficulty's factor, and
// looking up a role's hail menu. The budget cases run from a table covering truncation, unknown
// difficulties and both integer limits. The lookup runs on the fixture's single role, and on role
// numbers just outside and far outside its table.
TEST(StoryBBudget, EachDifficultyRowTruncatedAndHeld)
{
    const nStoryB::tBudgetFactors leader = {{1.0, 1.2, 1.5}};
    const nStoryB::tBudgetFactors second = {{0.4, 0.6, 0.6}};
    const nStoryB::tBudgetFactors allies = {{1.7, 1.5, 1.2}};
    const struct {
        const nStoryB::tBudgetFactors& fFactors;
        std::int32_t fTotal;
        std::int32_t fDifficulty;
        std::int32_t fExpected;
    } cases[] = {
        {leader, 155, 2, 232},  // 232.5
        {leader, 155, 1, 186},
        {leader, 155, 0, 155},
        {leader, 155, 3, 155},  // any difficulty but 1 and 2 takes the first row
        {leader, 155, -1, 155},
        {second, 275, 0, 110},
        {second, 99, 2, 59},    // 59.4
        {allies, 275, 0, 467},  // 467.5
        {allies, 0, 1, 0},
        {allies, -101, 2, -121},  // toward zero: -121.2
        {leader, INT_MAX, 2, INT_MAX},
        {leader, INT_MIN, 2, INT_MIN},
    };
    // The message names total and difficulty, since the cases share one assertion.
    for (const auto& c : cases) {
        EXPECT_EQ(nStoryB::mScaledBudget(c.fTotal, c.fDifficulty, c.fFactors), c.fExpected)
            << c.fTotal << " at difficulty " << c.fDifficulty;
    }
}

TEST(StoryBTables, AHailMenuOutsideTheTableIsEmpty)
{
    EXPECT_EQ(nStoryB::mHailMenu(kStoryBTables, 0).fRowCount, 6);
    // With one menu, fMenuCount is 1, the first number past the end; it would catch a bound
    // written as <= instead of <.
    for (std::int32_t role : {-1, kStoryBTables.fMenuCount, INT_MAX}) {
        const nStoryB::tHailMenu& menu = nStoryB::mHailMenu(kStoryBTables, role);
        EXPECT_EQ(menu.fRows, nullptr) << role;
        EXPECT_EQ(menu.fRowCount, 0) << role;
        EXPECT_EQ(menu.fStartLevel, 0) << role;
    }
    // The null roster is caught before a team is looked up.
    EXPECT_EQ(nStoryB::mCountTeamShips(nullptr, 0), 0) << "no roster, no ships";
}

}  // namespace
