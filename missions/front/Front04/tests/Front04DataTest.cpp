// Front04's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the maps with their letters and location masks, and the relation matrix, as
// the homeworld assault gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front04";
constexpr const char* kTitle = "Homeworld Assault";

TEST(Front04Data, TextTable)
{
    mCheckTexts(kMissionTexts, kMissionTextCount,
                mInstallationExactTexts(
                    kMission, {">Homeworld Assault< Assault and secure the Enemy Homeworld.", kTitle,
                               "Enemy Homeworld destroyed!!\n\n", "Enemy Homeworld captured!!\n\n",
                               "Homeworld Team has disengaged.\n\n"}),
                "enemy homeworld",
                {
                    {10, nullptr, "The Vuldrans claim the enemy homeworld"},
                    {30, "Communications", "15 minutes"},
                    {31, nullptr, "sooner rather than later"},
                    {32, "Communications", "Two friendly ships"},
                    {33, nullptr, "reinforcements"},
                    {34, "Science", "enemy homeworld"},
                    {35, nullptr, "war off"},
                    {36, "Science", "5 minutes"},
                    {37, nullptr, "replacement mercenary"},
                },
                false);
    mCheckLines(kMissionTexts, mStrikeLogs());
}

TEST(Front04Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 1, 288, 65}, {0, 2, 0x800}});
    describe.mCheckTeams(mInstallationTeams({kTitle, 0x10001}), kMissionTexts[2]);
    describe.mCheckCatalogue(mInstallationCatalogue(13));
    describe.mCheckMaps(mSixteenMaps({kMission}), "Front04");
    describe.mCheckRelations(mInstallationRelations(false, false));
}

}  // namespace
