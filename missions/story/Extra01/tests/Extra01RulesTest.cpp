// Extra01's result levels and counts from its rules, without a battle.
#include "Extra01Rules.h"

#include <gtest/gtest.h>

namespace {

// Runs mRateResult over hand-written counters and compares levels. With fSupership at 1,
// fPiratesLost is tried on both sides of the threshold: 3 rates 2, while 4 and 5 rate 0; a set
// fFailed gives 4 regardless.
TEST(StoryResults, Extra01LevelsFromTheSupershipAndThePirates)
{
    const struct {
        nExtra01::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 4, 0}, 0}, {{0, 1, 4, 1}, 0}, {{0, 1, 5, 0}, 0}, {{0, 1, 3, 0}, 2},
        {{0, 0, 4, 1}, 2}, {{0, 0, 0, 0}, 2}, {{1, 1, 4, 0}, 4}, {{1, 0, 0, 1}, 4},
    };
    for (const auto& c : cases) {
        const nExtra01::tCounters& k = c.fCounters;
        EXPECT_EQ(nExtra01::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", supership " << k.fSupership << ", pirates " << k.fPiratesLost;
    }
}

}  // namespace
