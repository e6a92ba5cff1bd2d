// Front08_qs's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the five maps with their letters and location masks, and the relation matrix, as the
// fleet action gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front08";
constexpr const char* kTitle = "Fleet Action";

TEST(Front08_qsData, TextTable)
{
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Fleet Action< Engage and destroy the enemy fleet."},
                                  {23, kTitle},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "fleet", mEngageLogs(), true, 27);
}

TEST(Front08_qsData, DescriptionFollowsTheTables)
{
    tDescribe describe("Front08_qs");
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 64}, {2, 4095, 0x7800}});
    describe.mCheckTeams(mSquadronTeams(kTitle), kMissionTexts[2]);
    describe.mCheckCatalogue({{'G', 16}, {'H', 16}, {'I', 16}, {'Y', 14}, {'W', 14}, {'X', 14}, {'B', 2}});
    describe.mCheckMaps(mSquadronMaps(kMission), kMission);
    describe.mCheckRelations(mSquadronRelations());
}

}  // namespace
