// Saga02's result levels and counts from its rules, without a battle.
#include "Saga02Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryResults, Saga02LevelsFromTheConvoyAndTheEscorts)
{
    // failed, freighters lost, escorts lost, freighter count, escort count, arrived
    const struct {
        nSaga02::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 2, 2, 2, 2, 0}, 0}, {{0, 3, 1, 3, 1, 0}, 0}, {{0, 2, 1, 2, 2, 0}, 1},
        {{0, 1, 2, 2, 2, 1}, 2}, {{0, 0, 2, 2, 2, 2}, 3}, {{0, 0, 0, 1, 1, 0}, 3},
        {{1, 1, 0, 2, 1, 0}, 4}, {{1, 2, 0, 2, 1, 0}, 3}, {{0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const nSaga02::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga02::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", freighters " << k.fFreightersLost << "/" << k.fFreighterCount
            << ", escorts " << k.fEscortsLost << "/" << k.fEscortCount;
    }
    EXPECT_EQ(nSaga02::mFreightersLeft({0, 1, 0, 4, 1, 2}), 1);
    EXPECT_EQ(nSaga02::mFreightersLeft({0, 1, 0, 2, 1, 2}), -1);
}

}  // namespace
