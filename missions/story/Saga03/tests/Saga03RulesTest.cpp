// Saga03's result levels and counts from its rules, without a battle.
#include "Saga03Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryResults, Saga03LevelsFromTheLegendAndTheChallenge)
{
    // failed, legend, challenge
    const struct {
        nSaga03::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 1}, 0}, {{0, 1, 0}, 1}, {{0, 0, 1}, 2}, {{0, 0, 0}, 2},
        {{1, 0, 1}, 3}, {{1, 1, 1}, 3}, {{1, 0, 0}, 4}, {{1, 1, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga03::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga03::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", legend " << k.fLegend << ", challenge " << k.fChallenge;
    }
}

}  // namespace
