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
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Homeworld Defence< Defend Homeworld against Enemy attack."},
                                  {23, "Homeworld Defence"},
                                  {27, "Homeworld destroyed!!\n\n"},
                                  {28, "Homeworld captured!!\n\n"},
                                  {29, "Planet Team has disengaged.\n\n"},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "homeworld",
                {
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
}

TEST(Front03Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 1, 288, 64}, {0, 1, 0x800}});
    describe.mCheckTeams(
        {
            {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, kTitle},
            {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10000, -1, ""},
        },
        kMissionTexts[2]);
    describe.mCheckCatalogue(
        {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 8}, {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}});
    describe.mCheckMaps(mSixteenMaps({kMission}), "Front03");
    describe.mCheckRelations({
        {"--", "WD", "AI", "AI", "WD", "WD", "AI"},
        {"WD", "--", "WD", "WD", "AI", "AI", "WD"},
        {"AI", "WD", "--", "AI", "WD", "WD", "AI"},
        {"AI", "WD", "AI", "--", "WD", "WD", "AI"},
        {"WD", "AI", "WD", "WD", "--", "AI", "WD"},
        {"WD", "AI", "WD", "WD", "AI", "--", "WD"},
        {"AI", "WD", "AI", "AI", "WD", "WD", "--"},
    });
}

}  // namespace
