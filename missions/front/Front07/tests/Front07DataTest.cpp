// Front07's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the maps with their letters and location masks, and the relation matrix, as
// the shipyard assault gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front07";
constexpr const char* kTitle = "Shipyard Assault";

// The location masks by variant: (63, 63, 4032, 0x3f000, 0xfc0000, then 0x3ffffff; 4095; 31).
const std::int32_t kMasks[15][3] = {
    {63, 4095, 31},        {63, 4095, 31},        {4032, 4095, 31},      {0x3f000, 4095, 31},
    {0xfc0000, 4095, 31},  {0x3ffffff, 4095, 31}, {0x3ffffff, 4095, 31}, {0x3ffffff, 4095, 31},
    {0x3ffffff, 4095, 31}, {0x3ffffff, 4095, 31}, {0x3ffffff, 4095, 31}, {0x3ffffff, 4095, 31},
    {0x3ffffff, 4095, 31}, {0x3ffffff, 4095, 31}, {0x3ffffff, 4095, 31},
};

TEST(Front07Data, TextTable)
{
    mCheckTexts(
        kMissionTexts, kMissionTextCount,
        mInstallationExactTexts(kMission, {">Shipyard Assault< Assault and secure the Enemy Shipyard.",
                                           kTitle, "Shipyard destroyed.\n\n", "Shipyard captured.\n\n",
                                           "Shipyard Team has disengaged.\n\n"}),
        "shipyard",
        {
            {10, nullptr, "The Vuldrans claim the enemy shipyard"},
            {30, "Communications", "15 minutes"},
            {31, nullptr, "to atoms"},
            {32, "Communications", "Two friendly ships"},
            {33, nullptr, "reinforcements"},
            {34, "Science", "target shipyard"},
            {35, nullptr, "shipyard off"},
            {36, "Science", "neutralised"},
            {37, nullptr, "replacement mercenary"},
        },
        true);
    mCheckLines(kMissionTexts, mStrikeLogs());
}

TEST(Front07Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 1}, {0, 2, 0x71c0}});
    describe.mCheckTeams(mInstallationTeams({kTitle, 0x10001, true, "Mystery?", true}), kMissionTexts[2]);
    describe.mCheckCatalogue(mInstallationCatalogue(13));
    describe.mCheckMaps(mFifteenMaps(kMission, kMasks), "Front07");
    describe.mCheckRelations(mInstallationRelations(false, true));
}

}  // namespace
