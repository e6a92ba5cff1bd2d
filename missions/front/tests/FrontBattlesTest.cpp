// Every deliverable of the front family played the way the game plays several battles in one
// load: the mission rebuilt between them (interface operation 0). A battle begins afresh, so the
// second battle of a load under seed 1 gives the result table a fresh load's battle under seed 2
// gives (the kit's missions with the settings their default battles lay, which pass the integrity
// check).
#include "MissionHarness.h"

#include <gtest/gtest.h>

namespace {

const char* const kDeliverables[] = {
    "Foray01", "Foray02", "Foray03", "Foray04", "Foray05", "Front01",    "Front02",    "Front03",
    "Front04", "Front05", "Front06", "Front07", "Vortex01", "Drill01", "Front09_qs", "Front08_qs",
};

TEST(FrontBattles, TheSecondBattleOfALoadPlaysAsAFreshLoadUnderItsSeed)
{
    for (const char* deliverable : kDeliverables) {
        const std::string second = nMissionTest::mLastBattleTable(deliverable, 1, 2);
        EXPECT_FALSE(second.empty()) << deliverable;
        EXPECT_EQ(second, nMissionTest::mLastBattleTable(deliverable, 2, 1)) << deliverable;
    }
}

}  // namespace
