// Foray04 describes itself through the headless host as the convoy raid's tables give it: the spec
// record's values, the six team specs with their titles, briefings and strengths, the catalogue
// letters, the four parsed maps with their location masks, and (once its teams exist) the relation
// matrix, which is not symmetric.
#include "DescribeChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

extern const char* const kMissionTexts[];

namespace {

using nMissionTest::tExpectedTeamSpec;
using nMissionTest::tExpectedWindow;
using Foray04Describe = nMissionTest::tDescribeTest;

TEST_F(Foray04Describe, SpecRecordHoldsTheMissionsValues)
{
    nMissionTest::mExpectSpecRecord(
        mLoad("Foray04"),
        {"Foray04", "><A convoy has been intercepted in space.", 0, 0, 60, 4, 1032, 1, {0, 2, 63}});
}

TEST_F(Foray04Describe, SixTeamSpecsWithBriefingsAndStrengths)
{
    const tMissionSpec& spec = mLoad("Foray04");
    const std::vector<tExpectedWindow> escort(3, {3, 12, 0, 0x7fff, 0.7f, 1.0f, 1});
    const std::vector<tExpectedWindow> lead(3, {3, 12, 0, 0x7fff, 0.8f, 1.2f, 0});
    const std::vector<tExpectedWindow> raiders(3, {3, 12, 0, 0x7fff, 0.7f, 1.4f, 1});
    const char* const raid = kMissionTexts[2];
    const tExpectedTeamSpec rows[6] = {
        {"Defend Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20001, -1, "Convoy Escort", kMissionTexts[3], escort},
        {"Attack Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, -1, "Convoy Raid", raid, lead},
        {"Attack Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40001, -1, "Convoy Raid", raid, raiders},
        {"Attack Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40001, -1, "Convoy Raid", raid, raiders},
        {"Freighter Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10000, -1, "Mystery?", nullptr, {}},
        {"QShip Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10000, -1, "Mystery?", nullptr, {}},
    };
    ASSERT_EQ(spec.fTeamSpecCount, 6);
    EXPECT_EQ(spec.fActiveTeamCount, 4);
    std::map<std::int32_t, std::set<std::int32_t>> teamsByKey;
    for (std::int32_t t = 0; t < 6; ++t) {
        nMissionTest::mExpectTeamSpec(*spec.fTeamSpecs[t], t, rows[t]);
        teamsByKey[spec.fTeamSpecs[t]->fClassKey].insert(t);
    }
    // The escort, the raiders, the freighters and the Q-ships: four classes.
    std::set<std::set<std::int32_t>> found;
    for (const auto& entry : teamsByKey) {
        found.insert(entry.second);
    }
    EXPECT_EQ(found, (std::set<std::set<std::int32_t>>{{0}, {1, 2, 3}, {4}, {5}}));
}

TEST_F(Foray04Describe, CatalogueLettersAndLocationMasks)
{
    const tMissionSpec& spec = mLoad("Foray04");
    const std::pair<char, std::int32_t> letters[] = {{'X', 16}, {'L', 14}, {'M', 14}, {'N', 14}};
    for (const auto& [letter, value] : letters) {
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
    // 38 letters; the asteroid map adds 21 rocks, the nebula one cloud, the black hole one.
    nMissionTest::mExpectMaps(spec, 40, 40, {38, 59, 39, 39}, {63, 4032, 0x3f000, 0xfc0000});
}

TEST(Foray04Relations, TheMatrixRowByRow)
{
    const char* const relations[6][6] = {
        {"--", "WD", "WD", "WD", "AI", "AI"}, {"WI", "--", "AI", "AI", "WD", "WI"},
        {"WI", "AI", "--", "AI", "WD", "WI"}, {"WI", "AI", "AI", "--", "WD", "WI"},
        {"AI", "WI", "WI", "WI", "--", "AI"}, {"AI", "WI", "WI", "WI", "AI", "--"},
    };
    const std::map<char, std::int32_t> numbers = {{'-', 1}, {'A', 2}, {'W', 6}};
    nMissionTest::tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Foray04"));
    std::vector<nMissionTest::tTeamPlan> teams;
    for (std::int32_t t = 0; t < 6; ++t) {
        teams.push_back({t, 1, false, {}});
    }
    battle.mSetUp(teams);
    battle.fSession.mStartNow();
    for (std::int32_t a = 0; a < 6; ++a) {
        for (std::int32_t b = 0; b < 6; ++b) {
            EXPECT_EQ(battle.fSession.mRelation(a, b), numbers.at(relations[a][b][0]))
                << a << " toward " << b;
        }
    }
}

}  // namespace
