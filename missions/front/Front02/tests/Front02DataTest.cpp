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
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Dockyard Guard Duty< Defend Dockyard against Enemy raid."},
                                  {23, "Dockyard Guard Duty"},
                                  {27, "2 FRDs destroyed.\n\n"},
                                  {28, "2 FRDs captured.\n\n"},
                                  {29, "Dockyard Team has disengaged.\n\n"},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "dockyard",
                {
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
}

TEST(Front02Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 64}, {0, 1, 0x7000}});
    describe.mCheckTeams(
        {
            {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, kTitle},
            {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x20000, 0, kTitle},
            {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10000, -1, "Mystery?"},
        },
        kMissionTexts[2]);
    describe.mCheckCatalogue(
        {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 8}, {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}});
    describe.mCheckMaps(mSixteenMaps({kMission, 2, false, 4}), "Front02");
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
