// The patrol deliverables' battles in one load: every battle begins the missions' records, counts
// and one-time flags afresh, so that the second battle of a load under a seed gives the result
// table a fresh load gives under that seed.
#include "MissionHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kDeliverables[] = {
    "Sortie01",    "Sortie02",    "Sortie03",    "Picket01_XR", "Picket02_XR",
    "Picket03_XR", "Picket04_XR", "Picket05_XR", "Picket06_XR", "Picket07_XR",
    "Picket08_XR", "Picket09_XR", "Picket10_XR", "Picket11_XR", "Picket12_XR",
};

TEST(PatrolBattles, TheSecondBattleOfALoadPlaysAsAFreshLoadUnderItsSeed)
{
    for (const char* deliverable : kDeliverables) {
        SCOPED_TRACE(deliverable);
        const std::string second = nMissionTest::mLastBattleTable(deliverable, 1, 2);
        EXPECT_NE(second.find(" result\n"), std::string::npos) << "a team's result is reported";
        EXPECT_EQ(second, nMissionTest::mLastBattleTable(deliverable, 2, 1));
    }
}

}  // namespace
