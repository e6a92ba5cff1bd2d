// Extra02's result levels and counts from its rules, without a battle.
#include "Extra02Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryResults, Extra02LevelsFromTheZDBShipsAndTheGangsters)
{
    // failed, gangster, ZDB ships lost, planet
    const struct {
        nExtra02::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 0, 0}, 0}, {{0, 1, 0, 1}, 0}, {{0, 0, 0, 0}, 1}, {{0, 0, 0, 1}, 1}, {{0, 1, 1, 0}, 2},
        {{0, 0, 1, 1}, 2}, {{0, 1, 2, 0}, 3}, {{0, 0, 3, 0}, 3}, {{1, 1, 0, 0}, 4}, {{1, 0, 2, 1}, 4},
    };
    for (const auto& c : cases) {
        const nExtra02::tCounters& k = c.fCounters;
        EXPECT_EQ(nExtra02::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", gangster " << k.fGangster << ", ZDB lost " << k.fZDBLost;
    }
}

}  // namespace
