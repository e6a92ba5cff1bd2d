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
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Base Defence< Defend Base against Enemy attack."},
                                  {23, "Base Defence"},
                                  {27, "Starbase destroyed.\n\n"},
                                  {28, "Starbase captured.\n\n"},
                                  {29, "Base Team has disengaged.\n\n"},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "base",
                {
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
}

TEST(Front06Data, DescriptionFollowsTheTables)
{
    tDescribe describe(kMission);
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 1, 288, 32}, {0, 1, 448}});
    describe.mCheckTeams(
        {
            {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, kTitle},
            {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, kTitle},
            {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10000, -1, "Mystery?"},
            {"Map Team", 1.0f, 0, 0, 1.0f, 23, 0x70000, -1, "Mystery?"},
        },
        kMissionTexts[2]);
    describe.mCheckCatalogue(
        {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 13}, {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}});
    describe.mCheckMaps(mFifteenMaps(kMission, kMasks), "Front06b");
    describe.mCheckRelations({
        {"--", "WD", "AI", "AI", "WD", "WD", "AI", "NI"},
        {"WD", "--", "WD", "WD", "AI", "AI", "WD", "NI"},
        {"AI", "WD", "--", "AI", "WD", "WD", "AI", "NI"},
        {"AI", "WD", "AI", "--", "WD", "WD", "AI", "NI"},
        {"WD", "AI", "WD", "WD", "--", "AI", "WD", "NI"},
        {"WD", "AI", "WD", "WD", "AI", "--", "WD", "NI"},
        {"AI", "WD", "AI", "AI", "WD", "WD", "--", "NI"},
        {"NX", "NX", "NX", "NX", "NX", "NX", "NX", "--"},
    });
}

}  // namespace
