// Saga09's result levels and counts from its rules, without a battle.
#include "Saga09Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryResults, Saga09LevelsFromTheRivalTheBaitAndTheNotice)
{
    // failed, rival done, bait lost, notified
    const struct {
        nSaga09::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 0, 1}, 0}, {{0, 1, 0, 0}, 1}, {{0, 1, 1, 1}, 3}, {{0, 0, 1, 0}, 3}, {{0, 0, 0, 1}, 3},
        {{1, 1, 0, 0}, 2}, {{1, 1, 1, 1}, 3}, {{1, 0, 0, 1}, 4}, {{1, 0, 1, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga09::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga09::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", rival " << k.fRivalDone << ", bait " << k.fBaitLost
            << ", notified " << k.fNotified;
    }
}

}  // namespace
