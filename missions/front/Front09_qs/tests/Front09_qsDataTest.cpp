// Front09_qs's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the five maps with their letters and location masks, and the relation matrix, as the
// squadron action gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front09";
constexpr const char* kTitle = "Squadron Action";

TEST(Front09_qsData, TextTable)
{
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Squadron Action< Engage and destroy the enemy fleet."},
                                  {23, kTitle},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "squadron", mEngageLogs(), false, 27);
    // The briefing ends with the mission's title and a version line.
    const std::vector<std::string> lines = nTextChecks::mLines(kMissionTexts[2]);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(nTextChecks::mSays(lines[lines.size() - 2], kTitle)) << lines[lines.size() - 2];
    EXPECT_TRUE(nTextChecks::mSays(lines.back(), "Version")) << lines.back();
}

TEST(Front09_qsData, DescriptionFollowsTheTables)
{
    tDescribe describe("Front09_qs");
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 32}, {3, 4095, 448}});
    describe.mCheckTeams(mSquadronTeams(kTitle), kMissionTexts[2]);
    describe.mCheckCatalogue({{'G', 16}, {'H', 16}, {'I', 16}, {'Y', 14}, {'W', 14}, {'X', 14}, {'B', 2}});
    describe.mCheckMaps(mSquadronMaps(kMission), kMission);
    describe.mCheckRelations(mSquadronRelations());
}

}  // namespace
