// Saga12's result levels from its rules, without a battle.
#include "Saga12Rules.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
