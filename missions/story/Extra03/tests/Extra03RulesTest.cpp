// Extra03's result levels and counts from its rules, without a battle.
#include "Extra03Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryResults, Extra03LevelsFromThePlayerShipTheGuardAndThePirates)
{
    // player ship lost, pirates lost, spacedock lost, guard ship lost
    const struct {
        nExtra03::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 2, 0, 0}, 0}, {{0, 2, 1, 0}, 0}, {{0, 1, 0, 0}, 1}, {{0, 0, 1, 0}, 1},
        {{0, 2, 0, 1}, 3}, {{0, 0, 0, 1}, 3}, {{1, 2, 0, 0}, 4}, {{1, 0, 0, 1}, 4},
    };
    for (const auto& c : cases) {
        const nExtra03::tCounters& k = c.fCounters;
        EXPECT_EQ(nExtra03::mRateResult(k), c.fLevel)
            << "player ship " << k.fFailed << ", pirates " << k.fEnemyLosses << ", guard " << k.fGuardLost;
    }
    // A pirate counts once however often it is lost; there are two.
    nExtra03::tCounters counters;
    EXPECT_TRUE(nExtra03::mCountPirate(counters, 0));
    EXPECT_FALSE(nExtra03::mCountPirate(counters, 0));
    EXPECT_FALSE(nExtra03::mCountPirate(counters, 2));
    EXPECT_TRUE(nExtra03::mCountPirate(counters, 1));
    EXPECT_EQ(counters.fEnemyLosses, 2);
}

}  // namespace
