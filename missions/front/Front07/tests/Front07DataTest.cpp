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
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Shipyard Assault< Assault and secure the Enemy Shipyard."},
                                  {23, "Shipyard Assault"},
                                  {27, "Shipyard destroyed.\n\n"},
                                  {28, "Shipyard captured.\n\n"},
                                  {29, "Shipyard Team has disengaged.\n\n"},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "shipyard",
                {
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
}

TEST(Front07Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 1}, {0, 2, 0x71c0}});
    describe.mCheckTeams(
        {
            {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, kTitle},
            {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10001, -1, "Mystery?"},
            {"Map Team", 1.0f, 0, 0, 1.0f, 23, 0x70000, -1, "Mystery?"},
        },
        kMissionTexts[2]);
    describe.mCheckCatalogue(
        {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 13}, {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}});
    describe.mCheckMaps(mFifteenMaps(kMission, kMasks), "Front07");
    describe.mCheckRelations({
        {"--", "WD", "AI", "AI", "WD", "WD", "WD", "NI"},
        {"WD", "--", "WD", "WD", "AI", "AI", "AI", "NI"},
        {"AI", "WD", "--", "AI", "WD", "WD", "WD", "NI"},
        {"AI", "WD", "AI", "--", "WD", "WD", "WD", "NI"},
        {"WD", "AI", "WD", "WD", "--", "AI", "AI", "NI"},
        {"WD", "AI", "WD", "WD", "AI", "--", "AI", "NI"},
        {"WD", "AI", "WD", "WD", "AI", "AI", "--", "NI"},
        {"NX", "NX", "NX", "NX", "NX", "NX", "NX", "--"},
    });
}

}  // namespace
