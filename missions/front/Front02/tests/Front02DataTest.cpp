// Front02's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the maps with their letters and location masks, and the relation matrix, as
// the dockyard guard duty gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front02";
constexpr const char* kTitle = "Dockyard Guard Duty";

TEST(Front02Data, TextTable)
{
    mCheckTexts(
        kMissionTexts, kMissionTextCount,
        mInstallationExactTexts(kMission, {">Dockyard Guard Duty< Defend Dockyard against Enemy raid.",
                                           kTitle, "2 FRDs destroyed.\n\n", "2 FRDs captured.\n\n",
                                           "Dockyard Team has disengaged.\n\n"}),
        "dockyard",
        {
            {10, nullptr, "The Vuldrans keep what they hold"},
            {30, nullptr, "two of these docks"},
            {31, "Communications", "10 minutes"},
            {32, "Communications", "Four friendly ships"},
            {33, nullptr, "sweep the enemy"},
            {34, "Science", "target dockyard"},
            {35, nullptr, "dockyard off"},
            {36, "Science", "neutralised"},
            {37, nullptr, "replacement mercenary"},
        },
        false);
    mCheckLines(kMissionTexts, mHoldLogs());
}

TEST(Front02Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 64}, {0, 1, 0x7000}});
    describe.mCheckTeams(mInstallationTeams({kTitle, 0x10000, false}), kMissionTexts[2]);
    describe.mCheckCatalogue(mInstallationCatalogue(8));
    describe.mCheckMaps(mSixteenMaps({kMission, 2, false, 4}), "Front02");
    describe.mCheckRelations(mInstallationRelations(true, false));
}

}  // namespace
