// Saga13's result levels from its rules, without a battle.
#include "Saga13Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryBLevels, Saga13)
{
    const struct {
        bool fOwnLost, fCaptured, fSentHome, fLost;
        std::int32_t fStarshipsLeft;
        std::int32_t fLevel;
    } cases[] = {
        {true, true, true, false, 0, 4},
        {false, true, false, false, 0, 0},  // captured, starship beaten
        {false, true, true, false, 0, 0},
        {false, true, true, false, 1, 1},   // captured and sent home, starship not beaten
        {false, true, false, false, 1, 3},  // captured, but neither sent home nor the starship beaten
        {false, true, true, true, 1, 1},    // captured, sent home, and a freighter lost later
        {false, true, false, true, 0, 2},   // the freighter lost: no level 0 even when captured first
        {false, false, false, true, 0, 2},
        {false, false, false, true, 1, 3},
        {false, false, true, false, 1, 3},  // it escaped on its own
        {false, false, false, false, 0, 3},
    };
    for (const auto& c : cases) {
        nSaga13::tOutcome outcome;
        outcome.fOwnLost = c.fOwnLost;
        outcome.fFreighterCaptured = c.fCaptured;
        outcome.fFreighterSentHome = c.fSentHome;
        outcome.fFreighterLost = c.fLost;
        outcome.fEnemyShipsLeft = c.fStarshipsLeft;
        EXPECT_EQ(nSaga13::mRateResult(outcome), c.fLevel)
            << c.fOwnLost << c.fCaptured << c.fSentHome << c.fLost << c.fStarshipsLeft;
    }
    EXPECT_EQ(nSaga13::mRateResult(nSaga13::tOutcome{}), 3) << "counts start at 1: nothing beaten yet";
}

}  // namespace
