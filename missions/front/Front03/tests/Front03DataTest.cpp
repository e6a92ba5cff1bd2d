// Front03's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the maps with their letters and location masks, and the relation matrix, as
// the homeworld defence gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front03";
constexpr const char* kTitle = "Homeworld Defence";

TEST(Front03Data, TextTable)
{
    mCheckTexts(
        kMissionTexts, kMissionTextCount,
        mInstallationExactTexts(kMission, {">Homeworld Defence< Defend Homeworld against Enemy attack.",
                                           kTitle, "Homeworld destroyed!!\n\n", "Homeworld captured!!\n\n",
                                           "Planet Team has disengaged.\n\n"}),
        "homeworld",
        {
            {10, nullptr, "The Vuldrans keep what they hold"},
            {30, nullptr, "every ship"},
            {31, "Communications", "10 minutes"},
            {32, "Communications", "Two friendly ships"},
            {33, nullptr, "sweep the enemy"},
            {34, "Science", "target homeworld"},
            {35, nullptr, "planet off"},
            {36, "Science", "5 minutes"},
            {37, nullptr, "replacement mercenary"},
        },
        false);
    mCheckLines(kMissionTexts, mHoldLogs());
}

TEST(Front03Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 1, 288, 64}, {0, 1, 0x800}});
    describe.mCheckTeams(mInstallationTeams({kTitle, 0x10000, true, ""}), kMissionTexts[2]);
    describe.mCheckCatalogue(mInstallationCatalogue(8));
    describe.mCheckMaps(mSixteenMaps({kMission}), "Front03");
    describe.mCheckRelations(mInstallationRelations(true, false));
}

}  // namespace
