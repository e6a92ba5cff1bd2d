// Saga04's result levels and counts from its rules, without a battle.
#include "Saga04Rules.h"

#include <gtest/gtest.h>

namespace {

// The rows reach every return of mRateResult, and some set conflicting counters to pin the order
// of its tests: 2 guards of 2 lost, brainwashed and destroyed must rate 2.
TEST(StoryResults, Saga04LevelsFromTheGlimmerwingAndTheGuards)
{
    EXPECT_EQ(nSaga04::mGuardCount(0), 2);
    EXPECT_EQ(nSaga04::mGuardCount(1), 4);
    EXPECT_EQ(nSaga04::mGuardCount(2), 6);
    // Values below 0 take the default branch just as large ones do.
    EXPECT_EQ(nSaga04::mGuardCount(-1), 6);
    EXPECT_EQ(nSaga04::mGuardCount(7), 6);
    // failed, guards lost, brainwashed, Glimmerwing destroyed; with the guard count
    const struct {
        // Filled by position, so reordering the fields of tCounters changes what each row means.
        nSaga04::tCounters fCounters;
        std::int32_t fGuards;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 2, 1, 0}, 2, 0}, {{0, 0, 1, 0}, 4, 0}, {{0, 4, 0, 0}, 4, 1}, {{0, 5, 0, 0}, 4, 1},
        {{0, 3, 0, 0}, 4, 2}, {{0, 0, 0, 0}, 2, 2}, {{0, 2, 1, 1}, 2, 2}, {{0, 6, 0, 1}, 6, 2},
        {{1, 2, 0, 1}, 2, 3}, {{1, 0, 0, 1}, 6, 3}, {{1, 2, 1, 0}, 2, 4}, {{1, 0, 0, 0}, 2, 4},
    };
    for (const auto& c : cases) {
        const nSaga04::tCounters& k = c.fCounters;
        // A failed expectation does not stop the loop, so the message names the row's values.
        EXPECT_EQ(nSaga04::mRateResult(k, c.fGuards), c.fLevel)
            << "failed " << k.fFailed << ", guards " << k.fGuardsLost << "/" << c.fGuards << ", brainwashed "
            << k.fBrainwashed << ", destroyed " << k.fGlimmerwingDestroyed;
    }
}

}  // namespace
