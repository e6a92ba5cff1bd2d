// Front08_qs's data against its tables: the text table, the spec record, the team specs, the catalogue
// letters, the five maps with their letters and location masks, and the relation matrix, as the
// fleet action gives them.
#include "FrontChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

namespace {

using namespace nFrontChecks;

constexpr const char* kMission = "Front08";
constexpr const char* kTitle = "Fleet Action";

// The letters of every map: the start cells of both sides, then each terrain's own.
std::map<char, int> mStartLetters()
{
    return mSlots('G', 'I', "WXYghiwxy");
}

std::vector<tMapRow> mFiveMaps()
{
    std::map<char, int> open = mStartLetters();
    for (char c : std::string("JKLMNOPQRSTUVZ")) {
        open[c] = 1;
    }
    std::map<char, int> sun = open;
    sun['('] = 1;
    std::map<char, int> asteroids = open;
    asteroids['*'] = 14;
    asteroids['A'] = 7;
    asteroids['a'] = 9;
    std::map<char, int> nebula = mStartLetters();
    nebula['C'] = 1;
    std::map<char, int> blackHole = mStartLetters();
    for (char c : std::string("OPQRSTUVZ")) {
        blackHole[c] = 1;
    }
    blackHole['B'] = 1;
    const std::string name = std::string(kMission) + " Map";
    return {
        {name, 30, open, {63, 4095, 31}},
        {name + " -- Sun", 30, sun, {63, 4095, 31}},
        {name + " -- Asteroids", 30, asteroids, {4032, 4095, 31}},
        {name + " -- Nebula", 30, nebula, {0x3f000, 4095, 31}},
        {name + " -- BlackHole", 30, blackHole, {0xfc0000, 4095, 31}},
    };
}

TEST(Front08_qsData, TextTable)
{
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, kMission},
                                  {1, ">Fleet Action< Engage and destroy the enemy fleet."},
                                  {23, kTitle},
                              });
    mCheckTexts(kMissionTexts, kMissionTextCount, exact, "fleet", {}, true, 27);
}

TEST(Front08_qsData, DescriptionFollowsTheTables)
{
    tDescribe describe("Front08_qs");
    describe.mCheckSpec({kMission, kMissionTexts[1], {0, 0, 60, 2, 288, 64}, {2, 4095, 0x7800}});
    describe.mCheckTeams(
        {
            {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, kTitle},
            {"Defend Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x10000, 1, kTitle},
            {"Defend Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x10000, 1, kTitle},
            {"Attack Team1", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Attack Team3", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, kTitle},
            {"Map Team", 1.0f, 0, 0, 1.0f, 23, 0x70000, -1, "Mystery?"},
        },
        kMissionTexts[2]);
    describe.mCheckCatalogue({{'G', 16}, {'H', 16}, {'I', 16}, {'Y', 14}, {'W', 14}, {'X', 14}, {'B', 2}});
    describe.mCheckMaps(mFiveMaps(), kMission);
    // Row a holds team a's codes toward teams 0..6 (the mission sends them in the order 0, 3, 1, 2,
    // 4, 5, 6).
    describe.mCheckRelations({
        {"--", "AI", "AI", "WD", "WD", "WD", "NI"},
        {"AI", "--", "AI", "WD", "WD", "WD", "NI"},
        {"AI", "AI", "--", "WD", "WD", "WD", "NI"},
        {"WD", "WD", "WD", "--", "AI", "AI", "NI"},
        {"WD", "WD", "WD", "AI", "--", "AI", "NI"},
        {"WD", "WD", "WD", "AI", "AI", "--", "NI"},
        {"NX", "NX", "NX", "NX", "NX", "NX", "--"},
    });
}

}  // namespace
