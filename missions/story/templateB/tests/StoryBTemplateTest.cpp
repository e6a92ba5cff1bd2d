// Story template B's pure rules, without a battle: the budgets by difficulty, the hail menu lookup,
// and the result levels of the missions built on it (Saga10's tables are the ones linked in).
#include "Saga10Rules.h"
#include "Saga11Rules.h"
#include "Saga12Rules.h"
#include "Saga13Rules.h"
#include "StoryBRoles.h"
#include "StoryBTables.h"
#include "StoryBVictory.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <climits>

// This program has no mission: the interface object builds none.
tScript* CreateMissionScript()
{
    return nullptr;
}

namespace {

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
    for (const auto& c : cases) {
        EXPECT_EQ(nStoryB::mScaledBudget(c.fTotal, c.fDifficulty, c.fFactors), c.fExpected)
            << c.fTotal << " at difficulty " << c.fDifficulty;
    }
}

TEST(StoryBTables, AHailMenuOutsideTheTableIsEmpty)
{
    EXPECT_EQ(nStoryB::mHailMenu(kStoryBTables, 0).fRowCount, 6);
    for (std::int32_t role : {-1, kStoryBTables.fMenuCount, INT_MAX}) {
        const nStoryB::tHailMenu& menu = nStoryB::mHailMenu(kStoryBTables, role);
        EXPECT_EQ(menu.fRows, nullptr) << role;
        EXPECT_EQ(menu.fRowCount, 0) << role;
        EXPECT_EQ(menu.fStartLevel, 0) << role;
    }
    EXPECT_EQ(nStoryB::mCountTeamShips(nullptr, 0), 0) << "no roster, no ships";
}

TEST(StoryBLevels, Saga10)
{
    const struct {
        bool fOwnLost, fEnemyGone, fEnemyCaptured;
        std::int32_t fLevel;
    } cases[] = {
        {true, true, true, 4},   // the own loss rates 4 whatever else happened
        {false, true, true, 0},  // beaten with a capture (a capture alone sets both)
        {false, true, false, 1}, {false, false, false, 3},  // surrendered or withdrew with nothing won
        {false, false, true, 3},
    };
    for (const auto& c : cases) {
        nSaga10::tOutcome outcome;
        outcome.fOwnLost = c.fOwnLost;
        outcome.fEnemyGone = c.fEnemyGone;
        outcome.fEnemyCaptured = c.fEnemyCaptured;
        EXPECT_EQ(nSaga10::mRateResult(outcome), c.fLevel) << c.fOwnLost << c.fEnemyGone << c.fEnemyCaptured;
    }
}

TEST(StoryBLevels, Saga11)
{
    const struct {
        bool fOwnLost, fEnemyGone;
        std::int32_t fFreightersLost;
        bool fArrived[3];
        bool fWithdrew;
        std::int32_t fLevel;
    } cases[] = {
        {true, true, 0, {true, true, true}, false, 4},
        {false, true, 0, {false, false, false}, false, 0},  // beaten, all three alive, none arrived
        {false, true, 1, {true, true, true}, false, 1},     // beaten: the losses count, not arrivals
        {false, true, 2, {false, false, false}, true, 2},
        {false, true, 5, {false, false, false}, false, 3},  // more losses than freighters: none left
        {false, false, 0, {true, true, true}, false, 0},    // left after all three arrived
        {false, false, 0, {true, false, true}, false, 1},
        {false, false, 0, {false, true, false}, true, 2},
        {false, false, 0, {false, true, false}, false, 3},
        {false, false, 3, {false, false, false}, false, 3},
    };
    for (const auto& c : cases) {
        nSaga11::tOutcome outcome;
        outcome.fOwnLost = c.fOwnLost;
        outcome.fEnemyGone = c.fEnemyGone;
        outcome.fFreightersLost = c.fFreightersLost;
        outcome.fArrived0 = c.fArrived[0];
        outcome.fArrived1 = c.fArrived[1];
        outcome.fArrived2 = c.fArrived[2];
        outcome.fFreighterWithdrew = c.fWithdrew;
        EXPECT_EQ(nSaga11::mRateResult(outcome), c.fLevel)
            << c.fOwnLost << c.fEnemyGone << c.fFreightersLost << c.fArrived[0] << c.fArrived[1]
            << c.fArrived[2] << c.fWithdrew;
    }
}

TEST(StoryBLevels, Saga12)
{
    const struct {
        bool fOwnLost, fDelivered, fFreighterLost, fEnemyGone, fWithdrew;
        std::int32_t fLevel;
    } cases[] = {
        {true, true, false, true, false, 4},
        {false, true, false, true, false, 0},   // delivered, patrol beaten
        {false, true, false, false, false, 1},  // delivered and left
        {false, true, false, false, true, 1},   // a freighter that withdrew is not lost
        {false, true, true, true, false, 2},    // delivered, the freighter destroyed afterwards
        {false, true, true, false, false, 2},
        {false, false, false, true, false, 3},  // no delivery
        {false, false, true, true, false, 3},
    };
    for (const auto& c : cases) {
        nSaga12::tOutcome outcome;
        outcome.fOwnLost = c.fOwnLost;
        outcome.fDelivered = c.fDelivered;
        outcome.fFreighterLost = c.fFreighterLost;
        outcome.fEnemyGone = c.fEnemyGone;
        outcome.fFreighterWithdrew = c.fWithdrew;
        EXPECT_EQ(nSaga12::mRateResult(outcome), c.fLevel)
            << c.fOwnLost << c.fDelivered << c.fFreighterLost << c.fEnemyGone << c.fWithdrew;
    }
}

TEST(StoryBLevels, Saga13)
{
    const struct {
        bool fOwnLost, fCaptured, fSentHome, fLost;
        std::int32_t fStarshipsLeft;
        std::int32_t fLevel;
    } cases[] = {
        {true, true, true, false, 0, 4},
        {false, true, false, false, 0, 0},  // captured, starship beaten
        {false, true, true, false, 0, 0},
        {false, true, true, false, 1, 1},   // captured and sent home, starship not beaten
        {false, true, false, false, 1, 3},  // captured, but neither sent home nor the starship beaten
        {false, true, true, true, 1, 1},    // captured, sent home, and a freighter lost later
        {false, true, false, true, 0, 2},   // the freighter lost: no level 0 even when captured first
        {false, false, false, true, 0, 2},
        {false, false, false, true, 1, 3},
        {false, false, true, false, 1, 3},  // it escaped on its own
        {false, false, false, false, 0, 3},
    };
    for (const auto& c : cases) {
        nSaga13::tOutcome outcome;
        outcome.fOwnLost = c.fOwnLost;
        outcome.fFreighterCaptured = c.fCaptured;
        outcome.fFreighterSentHome = c.fSentHome;
        outcome.fFreighterLost = c.fLost;
        outcome.fEnemyShipsLeft = c.fStarshipsLeft;
        EXPECT_EQ(nSaga13::mRateResult(outcome), c.fLevel)
            << c.fOwnLost << c.fCaptured << c.fSentHome << c.fLost << c.fStarshipsLeft;
    }
    EXPECT_EQ(nSaga13::mRateResult(nSaga13::tOutcome{}), 3) << "counts start at 1: nothing beaten yet";
}

}  // namespace
