// The arena family's deliverables through the headless host on their own default battles: the
// second battle of one load, on the rebuilt mission, plays as a fresh load under the same seed does
// (every record of one battle starts afresh with it).
#include "MissionHarness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The family's deliverables, as the build lists them.
std::vector<std::string> mDeliverables()
{
    std::vector<std::string> names;
    std::istringstream list(ARENA_DELIVERABLES);
    for (std::string name; std::getline(list, name, ',');) {
        names.push_back(name);
    }
    return names;
}

TEST(ArenaBattleTables, TheSecondBattleOfALoadPlaysAsAFreshLoadUnderItsSeed)
{
    const std::vector<std::string> deliverables = mDeliverables();
    ASSERT_EQ(deliverables.size(), 24u);
    for (const std::string& deliverable : deliverables) {
        SCOPED_TRACE(deliverable);
        const std::string second = nMissionTest::mLastBattleTable(deliverable, 1, 2);
        EXPECT_EQ(second, nMissionTest::mLastBattleTable(deliverable, 2, 1));
        // A battle that ends: a team with its result.
        EXPECT_NE(second.find("result\n"), std::string::npos) << second;
    }
}

}  // namespace
