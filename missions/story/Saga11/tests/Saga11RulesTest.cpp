// Saga11's result levels from its rules, without a battle.
#include "Saga11Rules.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
