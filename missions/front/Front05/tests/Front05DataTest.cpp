// Front05's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the maps with their letters and location masks, and the relation matrix, as
// the dockyard raid gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front05";
constexpr const char* kTitle = "Dockyard Raid";

TEST(Front05Data, TextTable)
{
    mCheckTexts(
        kMissionTexts, kMissionTextCount,
        mInstallationExactTexts(kMission, {">Dockyard Raid< Assault and Raid the Enemy Dockyard.", kTitle,
                                           "Dockyard destroyed.\n\n", "Dockyard captured.\n\n",
                                           "Dockyard Team has disengaged.\n\n"}),
        "dockyard",
        {
            {10, nullptr, "The Vuldrans claim the enemy dockyard"},
            {30, "Communications", "10 minutes"},
            {31, nullptr, "2 FRDs"},
            {32, "Communications", "Two friendly ships"},
            {33, nullptr, "reinforcements"},
            {34, "Science", "target dockyard"},
            {35, nullptr, "FRDs off"},
            {36, "Science", "5 minutes"},
            {37, nullptr, "replacement mercenary"},
        },
        true);
    mCheckLines(kMissionTexts, mStrikeLogs());
}

TEST(Front05Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 65}, {0, 2, 0x7000}});
    describe.mCheckTeams(mInstallationTeams({kTitle, 0x10001, false}), kMissionTexts[2]);
    describe.mCheckCatalogue(mInstallationCatalogue(13));
    describe.mCheckMaps(mSixteenMaps({kMission, 2}), "Front05");
    describe.mCheckRelations(mInstallationRelations(false, false));
}

}  // namespace
