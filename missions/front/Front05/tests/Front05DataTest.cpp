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
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Dockyard Raid< Assault and Raid the Enemy Dockyard."},
                                  {23, "Dockyard Raid"},
                                  {27, "Dockyard destroyed.\n\n"},
                                  {28, "Dockyard captured.\n\n"},
                                  {29, "Dockyard Team has disengaged.\n\n"},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "dockyard",
                {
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
}

TEST(Front05Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 65}, {0, 2, 0x7000}});
    describe.mCheckTeams(
        {
            {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, kTitle},
            {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x20000, 0, kTitle},
            {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10001, -1, "Mystery?"},
        },
        kMissionTexts[2]);
    describe.mCheckCatalogue(
        {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 13}, {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}});
    describe.mCheckMaps(mSixteenMaps({kMission, 2}), "Front05");
    describe.mCheckRelations({
        {"--", "WD", "AI", "AI", "WD", "WD", "WD"},
        {"WD", "--", "WD", "WD", "AI", "AI", "AI"},
        {"AI", "WD", "--", "AI", "WD", "WD", "WD"},
        {"AI", "WD", "AI", "--", "WD", "WD", "WD"},
        {"WD", "AI", "WD", "WD", "--", "AI", "AI"},
        {"WD", "AI", "WD", "WD", "AI", "--", "AI"},
        {"WD", "AI", "WD", "WD", "AI", "AI", "--"},
    });
}

}  // namespace
