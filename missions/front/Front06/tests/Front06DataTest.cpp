// Front06's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the maps with their letters and location masks, and the relation matrix, as
// the base defence gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front06";
constexpr const char* kTitle = "Base Defence";

// The location masks by variant: (terrain, 0, installation bit).
const std::int32_t kMasks[15][3] = {
    {0xfc003f, 0, 16}, {0xfc003f, 0, 8}, {0xfc003f, 0, 4}, {0xfc003f, 0, 2}, {0xfc003f, 0, 1},
    {0x3f000, 0, 16},  {0x3f000, 0, 8},  {0x3f000, 0, 4},  {0x3f000, 0, 2},  {0x3f000, 0, 1},
    {4032, 0, 16},     {4032, 0, 8},     {4032, 0, 4},     {4032, 0, 2},     {4032, 0, 1},
};

TEST(Front06Data, TextTable)
{
    mCheckTexts(kMissionTexts, kMissionTextCount,
                mInstallationExactTexts(kMission, {">Base Defence< Defend Base against Enemy attack.", kTitle,
                                                   "Starbase destroyed.\n\n", "Starbase captured.\n\n",
                                                   "Base Team has disengaged.\n\n"}),
                "base",
                {
                    {10, nullptr, "The Vuldrans keep what they hold"},
                    {30, nullptr, "just in case"},
                    {31, "Communications", "10 minutes"},
                    {32, "Communications", "Two friendly ships"},
                    {33, nullptr, "sweep the enemy"},
                    {34, "Science", "target base"},
                    {35, nullptr, "base off"},
                    {36, "Science", "5 minutes"},
                    {37, nullptr, "replacement mercenary"},
                },
                true);
    mCheckLines(kMissionTexts, mHoldLogs());
}

TEST(Front06Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 1, 288, 32}, {0, 1, 448}});
    describe.mCheckTeams(mInstallationTeams({kTitle, 0x10000, true, "Mystery?", true}), kMissionTexts[2]);
    describe.mCheckCatalogue(mInstallationCatalogue(13));
    describe.mCheckMaps(mFifteenMaps(kMission, kMasks), "Front06b");
    describe.mCheckRelations(mInstallationRelations(true, true));
}

}  // namespace
