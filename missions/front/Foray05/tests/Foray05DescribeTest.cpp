// Foray05 describes itself through the headless host as the shipyard assault's tables give it: the
// spec record's values, the seven team specs with their titles, briefings and strengths, the
// catalogue letters, the three parsed maps with their location masks, and (once its teams exist)
// the relation matrix.
#include "DescribeChecks.h"

#include "Codes/Codes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

extern const char* const kMissionTexts[];

namespace {

using nMissionTest::tExpectedTeamSpec;
using nMissionTest::tExpectedWindow;
using Foray05Describe = nMissionTest::tDescribeTest;

TEST_F(Foray05Describe, SpecRecordHoldsTheMissionsValues)
{
    // The record's second text is the short order, not a side title.
    nMissionTest::mExpectSpecRecord(mLoad("Foray05"),
                                    {"Foray05", kMissionTexts[3], 0, 0, 60, 2, 288, 1, {0, 2, 0x7fc0}});
}

TEST_F(Foray05Describe, SevenTeamSpecsWithBriefingsAndStrengths)
{
    const tMissionSpec& spec = mLoad("Foray05");
    const tExpectedWindow absolute = {3, 12, 0, 0x7fff, 0.8f, 1.2f, 0};
    const tExpectedWindow relative = {3, 12, 0, 0x7fff, 0.7f, 1.2f, 1};
    const std::vector<tExpectedWindow> first(3, absolute);
    const std::vector<tExpectedWindow> others(3, relative);
    const char* const attack = kMissionTexts[4];
    const char* const defend = kMissionTexts[5];
    const tExpectedTeamSpec rows[7] = {
        {"Attack Team 1", 1.0f, 1, 2, 0.0f, 255, 0x60000, 0, "Shipyard Assault", attack, first},
        {"Attack Team 2", 1.0f, 1, 1, 0.5f, 0x200ff, 0x40000, 0, "Shipyard Assault", attack, others},
        {"Attack Team 3", 1.0f, 1, 1, 0.5f, 0x200ff, 0x40000, 0, "Shipyard Assault", attack, others},
        {"Defend Team 1", 1.0f, 1, 3, 1.0f, 0x200ff, 0x20000, 1, "Shipyard Defense", defend, others},
        {"Defend Team 2", 1.0f, 1, 1, 0.5f, 0x200ff, 0x20000, 1, "Shipyard Defense", defend, others},
        {"Defend Team 3", 1.0f, 1, 1, 0.5f, 0x200ff, 0x20000, 1, "Shipyard Defense", defend, others},
        // Count 0 and no strength entries: the docks come only from the team's own requests.
        {"Shipyard Team", 1.0f, 1, 0, 1.0f, 0x200ff, 0x20000, -1, "Mystery?", nullptr, {}},
    };
    ASSERT_EQ(spec.fTeamSpecCount, 7);
    EXPECT_EQ(spec.fActiveTeamCount, 6);
    std::map<std::int32_t, std::set<std::int32_t>> teamsByKey;
    for (std::int32_t t = 0; t < 7; ++t) {
        nMissionTest::mExpectTeamSpec(*spec.fTeamSpecs[t], t, rows[t]);
        teamsByKey[spec.fTeamSpecs[t]->fClassKey].insert(t);
    }
    // One class for the attack teams, one for the defend teams, one for the shipyard team.
    const std::set<std::set<std::int32_t>> classes = {{0, 1, 2}, {3, 4, 5}, {6}};
    std::set<std::set<std::int32_t>> found;
    for (const auto& entry : teamsByKey) {
        found.insert(entry.second);
    }
    EXPECT_EQ(found, classes);
}

TEST_F(Foray05Describe, CatalogueLettersAndLocationMasks)
{
    const tMissionSpec& spec = mLoad("Foray05");
    const std::pair<char, std::int32_t> letters[] = {{'G', 16}, {'H', 16}, {'I', 16}, {'T', 14}, {'U', 14},
                                                     {'V', 14}, {'W', 18}, {'X', 18}, {'Y', 18}};
    for (const auto& [letter, value] : letters) {
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
    // Every letter and terrain cell of the maps is an object: 20 letters, 21 asteroids, a nebula
    // and 11 dust cells.
    nMissionTest::mExpectMaps(spec, 25, 25, {20, 41, 32}, {63, 4032, 0x3f000});
}

TEST(Foray05Relations, EachSideAlliedWithinAndAtWarWithTheOther)
{
    nMissionTest::tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Foray05"));
    std::vector<nMissionTest::tTeamPlan> teams;
    for (std::int32_t t = 0; t < 7; ++t) {
        teams.push_back({t, 1, false, {}});
    }
    battle.mSetUp(teams);
    battle.fSession.mStartNow();
    for (std::int32_t a = 0; a < 7; ++a) {
        for (std::int32_t b = 0; b < 7; ++b) {
            EXPECT_EQ(battle.fSession.mRelation(a, b), (a < 3) == (b < 3) ? kRelationAllied : kRelationWar)
                << a << " toward " << b;
        }
    }
}

}  // namespace
