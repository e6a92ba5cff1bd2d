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
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Homeworld Assault< Assault and secure the Enemy Homeworld."},
                                  {23, "Homeworld Assault"},
                                  {27, "Enemy Homeworld destroyed!!\n\n"},
                                  {28, "Enemy Homeworld captured!!\n\n"},
                                  {29, "Homeworld Team has disengaged.\n\n"},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "enemy homeworld",
                {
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
}

TEST(Front04Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 1, 288, 65}, {0, 2, 0x800}});
    describe.mCheckTeams(
        {
            {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, kTitle},
            {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10001, -1, "Mystery?"},
        },
        kMissionTexts[2]);
    describe.mCheckCatalogue(
        {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 13}, {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}});
    describe.mCheckMaps(mSixteenMaps({kMission}), "Front04");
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
