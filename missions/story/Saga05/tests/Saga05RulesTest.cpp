// Saga05's result levels and counts from its rules, without a battle.
#include "Saga05Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryResults, Saga05LevelsFromThePrincessAndTheEscorts)
{
    // failed, escorts lost, liner captured, liner disengaged, princess on the liner, disengaged
    // player ships, holder flags
    const struct {
        nSaga05::tCounters fCounters;
        bool fOut, fHeld;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 3, 0, 0, 0, {1, 0, 0}, {1, 0, 0}}, true, true, 0},
        {{0, 1, 0, 0, 0, {1, 0, 0}, {1, 0, 0}}, true, true, 1},
        {{0, 2, 1, 1, 1, {0, 0, 0}, {0, 0, 0}}, true, true, 1},
        {{0, 3, 1, 1, 0, {0, 0, 0}, {0, 0, 0}}, false, false, 2},
        {{0, 3, 0, 0, 0, {0, 0, 0}, {0, 1, 0}}, false, true, 0},
        {{0, 3, 0, 0, 0, {1, 0, 0}, {0, 0, 1}}, false, true, 0},
        {{0, 3, 0, 0, 1, {0, 0, 0}, {0, 0, 0}}, false, false, 2},
        {{0, 2, 0, 0, 0, {0, 0, 0}, {0, 1, 0}}, false, true, 3},
        {{1, 2, 0, 0, 0, {1, 0, 0}, {1, 0, 0}}, true, true, 4},
        {{1, 3, 0, 0, 1, {0, 0, 0}, {0, 0, 0}}, false, false, 3},
    };
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(nSaga05::mPrincessOut(c.fCounters), c.fOut) << "case " << i;
        EXPECT_EQ(nSaga05::mPrincessHeld(c.fCounters), c.fHeld) << "case " << i;
        EXPECT_EQ(nSaga05::mRateResult(c.fCounters), c.fLevel) << "case " << i;
    }
}

}  // namespace
