// Foray05 describes itself through the headless host as the shipyard assault's tables give it: the
// spec record's values, the seven team specs with their titles, briefings and strengths, the
// catalogue letters, the three parsed maps with their location masks, and (once its teams exist)
// the relation matrix.
#include "MissionHarness.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

extern const char* const kMissionTexts[];

namespace {

using nMissionTest::mPluginPath;

class Foray05Describe : public testing::Test {
protected:
    const tMissionSpec& mLoad()
    {
        nMissionTest::mEnterScratch("foray05-describe");
        EXPECT_TRUE(fSession.mLoad(mPluginPath("Foray05"))) << fSession.mError();
        const tMissionSpec* spec = fSession.mMissionSpec();
        EXPECT_NE(spec, nullptr);
        return *spec;
    }
    nHost::tSession fSession;
};

TEST_F(Foray05Describe, SpecRecordHoldsTheMissionsValues)
{
    const tMissionSpec& spec = mLoad();
    EXPECT_EQ(spec.fMissionName.mStr(), "Foray05");
    EXPECT_EQ(spec.fBriefing.mStr(), kMissionTexts[3]) << "the short order, not a side title";
    EXPECT_EQ(spec.fMissionKind, 0);
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 60);
    EXPECT_EQ(spec.fNumber2, 2);
    EXPECT_EQ(spec.fSpecFlags, 288);
    EXPECT_EQ(spec.fSpecCode, 1);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 2u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 0x7fc0u);
}

TEST_F(Foray05Describe, SevenTeamSpecsWithBriefingsAndStrengths)
{
    const tMissionSpec& spec = mLoad();
    const struct {
        const char* fName;
        std::int32_t fCount;
        float fSecondWeight;
        std::int32_t fMask, fFlags, fSide;
        const char* fTitle;
        int fBriefing;  // -1: none
        bool fAbsolute;
        std::size_t fEntries;
    } rows[7] = {
        {"Attack Team 1", 2, 0.0f, 255, 0x60000, 0, "Shipyard Assault", 4, true, 3},
        {"Attack Team 2", 1, 0.5f, 0x200ff, 0x40000, 0, "Shipyard Assault", 4, false, 3},
        {"Attack Team 3", 1, 0.5f, 0x200ff, 0x40000, 0, "Shipyard Assault", 4, false, 3},
        {"Defend Team 1", 3, 1.0f, 0x200ff, 0x20000, 1, "Shipyard Defense", 5, false, 3},
        {"Defend Team 2", 1, 0.5f, 0x200ff, 0x20000, 1, "Shipyard Defense", 5, false, 3},
        {"Defend Team 3", 1, 0.5f, 0x200ff, 0x20000, 1, "Shipyard Defense", 5, false, 3},
        {"Shipyard Team", 0, 1.0f, 0x200ff, 0x20000, -1, "Mystery?", -1, false, 0},
    };
    ASSERT_EQ(spec.fTeamSpecCount, 7);
    EXPECT_EQ(spec.fActiveTeamCount, 6);
    std::map<std::int32_t, std::set<std::int32_t>> teamsByKey;
    for (std::int32_t t = 0; t < 7; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), rows[t].fName);
        EXPECT_EQ(team.fTeamIndex, t);
        EXPECT_EQ(team.fFactor, 1.0f);
        EXPECT_EQ(team.fPlayable, 1);
        EXPECT_EQ(team.fTeamCountValue, rows[t].fCount);
        EXPECT_EQ(team.fTeamExtraValue, rows[t].fSecondWeight);
        EXPECT_EQ(team.fTeamRaceMask, rows[t].fMask);
        EXPECT_EQ(team.fSideMask, rows[t].fFlags);
        EXPECT_EQ(team.fSpareValue, rows[t].fSide);
        EXPECT_EQ(team.fTitleText.mStr(), rows[t].fTitle);
        teamsByKey[team.fClassKey].insert(t);
        for (std::int32_t r = 0; r < 18; ++r) {
            EXPECT_EQ(team.fTeamRaceTexts[r].mStr(),
                      rows[t].fBriefing >= 0 && r < 16 ? kMissionTexts[rows[t].fBriefing] : "")
                << "race " << r;
        }
        ASSERT_EQ(team.fStrength.fShips.size(), rows[t].fEntries);
        for (const tShipStrength& window : team.fStrength.fShips) {
            EXPECT_EQ(window.fLowClass, 3);
            EXPECT_EQ(window.fHighClass, 12);
            EXPECT_EQ(window.fLowValue, 0);
            EXPECT_EQ(window.fHighValue, 0x7fff);
            EXPECT_EQ(window.fLowFactor, rows[t].fAbsolute ? 0.8f : 0.7f);
            EXPECT_EQ(window.fHighFactor, 1.2f);
            EXPECT_EQ(window.fShipFlag, rows[t].fAbsolute ? 0 : 1);
        }
    }
    // One class for the attack teams, one for the defend teams, one for the shipyard team.
    EXPECT_EQ(teamsByKey.size(), 3u);
    for (const auto& [key, teams] : teamsByKey) {
        EXPECT_TRUE(teams == (std::set<std::int32_t>{0, 1, 2}) ||
                    teams == (std::set<std::int32_t>{3, 4, 5}) || teams == (std::set<std::int32_t>{6}))
            << "class key " << key;
    }
}

TEST_F(Foray05Describe, CatalogueLettersAndLocationMasks)
{
    const tMissionSpec& spec = mLoad();
    const std::pair<char, std::int32_t> letters[] = {{'G', 16}, {'H', 16}, {'I', 16}, {'T', 14}, {'U', 14},
                                                     {'V', 14}, {'W', 18}, {'X', 18}, {'Y', 18}};
    for (const auto& [letter, value] : letters) {
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
    ASSERT_EQ(spec.fMapVariants.size(), 3u);
    ASSERT_EQ(spec.fLocationMasks.size(), 3u);
    const std::int32_t terrains[3] = {63, 4032, 0x3f000};
    const std::size_t objects[3] = {20, 41, 32};
    for (std::size_t v = 0; v < 3; ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        const tMapVariant& map = spec.fMapVariants[v];
        EXPECT_EQ(map.fWidth, 25);
        EXPECT_EQ(map.fHeight, 25);
        EXPECT_EQ(map.fMapText, nullptr);  // every grid row was read
        EXPECT_EQ(map.fObjects.size(), objects[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, terrains[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31);
    }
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
    constexpr std::int32_t kAllied = 2;  // 'A'
    constexpr std::int32_t kWar = 6;     // 'W'
    for (std::int32_t a = 0; a < 7; ++a) {
        for (std::int32_t b = 0; b < 7; ++b) {
            EXPECT_EQ(battle.fSession.mRelation(a, b), (a < 3) == (b < 3) ? kAllied : kWar)
                << a << " toward " << b;
        }
    }
}

}  // namespace
