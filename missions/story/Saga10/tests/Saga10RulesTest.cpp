// Saga10's result levels from its rules, without a battle.
#include "Saga10Rules.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
