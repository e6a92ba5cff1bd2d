// The patrol victory states' rating of end reasons into the five result levels.
#include "PicketClasses.h"

#include <gtest/gtest.h>

namespace {

TEST(PicketVictory, EndReasonsRateIntoLevels)
{
    const struct {
        std::int32_t fEndReason, fLevel;
    } cases[] = {{0, 2},       {-5, 2},      {1, 0},       {2, 0},       {4, 1},       {8, 1},
                 {15, 1},      {256, 3},     {4096, 3},    {0x10000, 3}, {0x71f00, 3}, {0x20000, 4},
                 {0x40000, 4}, {0x81000, 2}, {0x80000, 2}, {3, 2},       {0x1001, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(tPlayerTeamVictoryState::mRateEndReason(c.fEndReason), c.fLevel) << c.fEndReason;
    }
}

// Picket01_XR's level values: 500, 300, 0, -150, -250 for every team; a team that left is worth 0.
TEST(PicketVictory, LevelValuesAreTheDeliverablesPrestige)
{
    tPlayerAlly2TeamVictoryState state;
    const std::int32_t expected[5] = {500, 300, 0, -150, -250};
    for (std::int32_t level = 0; level < 5; ++level) {
        EXPECT_EQ(state.mGetLevelValue(level), expected[level]);
    }
    EXPECT_EQ(state.mGetSpecialValue(-1), 0);
    EXPECT_EQ(state.mGetBonus(), 0);
}

}  // namespace
