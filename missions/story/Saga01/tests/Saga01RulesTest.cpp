// Saga01's result levels and counts from its rules, without a battle.
#include "Saga01Rules.h"

#include <gtest/gtest.h>

namespace {

// Feeds mRateResult fixed counter sets and compares the levels, with 5, 6 and 7 fighters lost on
// both sides of the threshold.
TEST(StoryResults, Saga01LevelsFromTheStarbaseAndTheFighters)
{
    // The braces fill tCounters by position (failed, allies, pirates, fighters, starbase), so
    // reordering its fields would silently change what these rows test.
    const struct {
        nSaga01::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 0, 0, 6, 1}, 0}, {{0, 2, 2, 7, 1}, 0}, {{0, 0, 0, 5, 1}, 1},
        {{0, 0, 0, 6, 0}, 2}, {{0, 0, 0, 0, 0}, 3}, {{1, 0, 0, 6, 1}, 3},
        {{1, 0, 0, 6, 0}, 3}, {{1, 0, 0, 5, 1}, 4}, {{1, 2, 2, 0, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga01::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga01::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", fighters " << k.fFightersLost << ", starbase " << k.fStarbase;
    }
}

}  // namespace
