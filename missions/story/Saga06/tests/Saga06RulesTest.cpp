// Saga06's result levels and counts from its rules, without a battle.
#include "Saga06Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryResults, Saga06LevelsFromTheBaseStationAndItsEscorts)
{
    // failed, base station, escorts lost
    const struct {
        nSaga06::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 3}, 0}, {{0, 1, 2}, 1}, {{0, 0, 3}, 2}, {{0, 0, 0}, 2},
        {{1, 1, 0}, 3}, {{1, 1, 3}, 3}, {{1, 0, 3}, 4}, {{1, 0, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga06::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga06::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", base " << k.fBaseStation << ", escorts " << k.fEscortsLost;
    }
}

}  // namespace
