// The device chase's rules that are plain code: the blast of the Steadfast's destruction against
// every distance the host may answer, and team 0's level.
#include "Duel08Mission.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ChaseRules, TheBlastTakesOnlyAFiniteDistanceBelowThirty)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float fDistance;
        bool fInBlast;
    } cases[] = {{0.0f, true},   {20.0f, true},  {29.99f, true}, {30.0f, false}, {40.0f, false},
                 {-0.5f, false}, {-5.0f, false}, {nan, false},   {inf, false},   {-inf, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(nDuel08::mInBlast(c.fDistance), c.fInBlast) << "distance " << c.fDistance;
    }
}

TEST(ChaseRules, Team0sLevelFromTheSurrenderAndTheTwoLosses)
{
    const struct {
        bool fSurrendered, fEnemyLost, fOwnLost;
        std::int32_t fLevel;
    } cases[] = {
        {false, true, false, 1}, {false, true, true, 2}, {false, false, false, 4},
        {false, false, true, 4}, {true, true, false, 4}, {true, false, false, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nDuel08::mChaseLevel(c.fSurrendered, c.fEnemyLost, c.fOwnLost), c.fLevel)
            << "surrendered " << c.fSurrendered << ", enemy lost " << c.fEnemyLost << ", own lost "
            << c.fOwnLost;
    }
}

}  // namespace
