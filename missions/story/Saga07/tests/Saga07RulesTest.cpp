// Saga07's result levels and counts from its rules, without a battle.
#include "Saga07Rules.h"

#include <gtest/gtest.h>

namespace {

// Exercises the rules as plain functions on hand-filled counters. The first test rates fixed sets
// of counters; the second sends escort numbers through one counter object and then tries the
// warship test on a table of flag combinations.
TEST(StoryResults, Saga07LevelsFromTheSlaveShipAndItsEscorts)
{
    // failed, escorts lost, slave ship destroyed, captured, disengaged
    const struct {
        // The braces fill tCounters in declaration order, so moving a field there changes what
        // these rows mean. fEscortsCounted stays 0, as the rating does not read it.
        nSaga07::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 3, 0, 1, 1}, 0}, {{0, 2, 0, 1, 1}, 1}, {{0, 3, 0, 0, 1}, 2}, {{0, 3, 1, 0, 0}, 2},
        {{0, 0, 0, 1, 0}, 3}, {{0, 1, 1, 0, 0}, 3}, {{1, 3, 0, 1, 0}, 3}, {{1, 0, 0, 1, 1}, 4},
    };
    for (const auto& c : cases) {
        const nSaga07::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga07::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", escorts " << k.fEscortsLost << ", slave ship "
            << k.fSlaveDestroyed << k.fSlaveCaptured << k.fSlaveDisengaged;
    }
}

TEST(StoryResults, Saga07CountsEachEscortOnceAndTheCapturedSlaveShipIsNoWarship)
{
    // Shared by the calls below: the repeated 1 and the out-of-range 3 and -1 must add nothing, so
    // the three accepted calls end at 3.
    nSaga07::tCounters counters;
    EXPECT_TRUE(nSaga07::mCountEscort(counters, 1));
    EXPECT_FALSE(nSaga07::mCountEscort(counters, 1)) << "captured, then destroyed";
    EXPECT_FALSE(nSaga07::mCountEscort(counters, 3)) << "no fourth escort";
    EXPECT_FALSE(nSaga07::mCountEscort(counters, -1));
    EXPECT_TRUE(nSaga07::mCountEscort(counters, 0));
    EXPECT_TRUE(nSaga07::mCountEscort(counters, 2));
    EXPECT_EQ(counters.fEscortsLost, 3);

    // active ships, slave ship captured, disengaged, destroyed: warships gone
    const struct {
        std::int32_t fActive;
        std::int32_t fCaptured, fDisengaged, fDestroyed;
        bool fGone;
    } cases[] = {
        {0, 0, 0, 0, true},  {1, 0, 0, 0, false}, {1, 1, 0, 0, true}, {2, 1, 0, 0, false},
        {1, 1, 1, 0, false}, {1, 1, 0, 1, false}, {0, 1, 1, 0, true},
    };
    for (const auto& c : cases) {
        // Fresh counters for each row keep one row's flags out of the next.
        nSaga07::tCounters k;
        k.fSlaveCaptured = c.fCaptured;
        k.fSlaveDisengaged = c.fDisengaged;
        k.fSlaveDestroyed = c.fDestroyed;
        EXPECT_EQ(nSaga07::mWarshipsGone(k, c.fActive), c.fGone)
            << c.fActive << " active, slave ship " << c.fCaptured << c.fDisengaged << c.fDestroyed;
    }
}

}  // namespace
