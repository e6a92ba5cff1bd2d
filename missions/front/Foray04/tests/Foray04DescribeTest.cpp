// Foray04 describes itself through the headless host as the convoy raid's tables give it: the spec
// record's values, the six team specs with their titles, briefings and strengths, the catalogue
// letters, the four parsed maps with their location masks, and (once its teams exist) the relation
// matrix, which is not symmetric.
#include "MissionHarness.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

extern const char* const kMissionTexts[];

namespace {

using nMissionTest::mPluginPath;

class Foray04Describe : public testing::Test {
protected:
    const tMissionSpec& mLoad()
    {
        nMissionTest::mEnterScratch("foray04-describe");
        EXPECT_TRUE(fSession.mLoad(mPluginPath("Foray04"))) << fSession.mError();
        const tMissionSpec* spec = fSession.mMissionSpec();
        EXPECT_NE(spec, nullptr);
        return *spec;
    }
    nHost::tSession fSession;
};

TEST_F(Foray04Describe, SpecRecordHoldsTheMissionsValues)
{
    const tMissionSpec& spec = mLoad();
    EXPECT_EQ(spec.fMissionName.mStr(), "Foray04");
    EXPECT_EQ(spec.fBriefing.mStr(), "><A convoy has been intercepted in space.");
    EXPECT_EQ(spec.fMissionKind, 0);
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 60);
    EXPECT_EQ(spec.fNumber2, 4);
    EXPECT_EQ(spec.fSpecFlags, 1032);
    EXPECT_EQ(spec.fSpecCode, 1);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 2u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);
}

TEST_F(Foray04Describe, SixTeamSpecsWithBriefingsAndStrengths)
{
    const tMissionSpec& spec = mLoad();
    const struct {
        const char* fName;
        std::int32_t fPlayable, fCount;
        float fSecondWeight;
        std::int32_t fFlags;
        const char* fTitle;
        int fBriefing;  // -1: none
        float fLowFactor, fHighFactor;
        std::uint8_t fRelative;
        std::size_t fEntries;
    } rows[6] = {
        {"Defend Team1", 1, 3, 1.0f, 0x20001, "Convoy Escort", 3, 0.7f, 1.0f, 1, 3},
        {"Attack Team1", 1, 2, 0.0f, 0x60000, "Convoy Raid", 2, 0.8f, 1.2f, 0, 3},
        {"Attack Team2", 0, 1, 0.0f, 0x40001, "Convoy Raid", 2, 0.7f, 1.4f, 1, 3},
        {"Attack Team3", 0, 1, 0.0f, 0x40001, "Convoy Raid", 2, 0.7f, 1.4f, 1, 3},
        {"Freighter Team", 1, 0, 1.0f, 0x10000, "Mystery?", -1, 0, 0, 0, 0},
        {"QShip Team", 1, 0, 1.0f, 0x10000, "Mystery?", -1, 0, 0, 0, 0},
    };
    ASSERT_EQ(spec.fTeamSpecCount, 6);
    EXPECT_EQ(spec.fActiveTeamCount, 4);
    std::map<std::int32_t, std::set<std::int32_t>> teamsByKey;
    for (std::int32_t t = 0; t < 6; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), rows[t].fName);
        EXPECT_EQ(team.fTeamIndex, t);
        EXPECT_EQ(team.fFactor, 1.0f);
        EXPECT_EQ(team.fPlayable, rows[t].fPlayable);
        EXPECT_EQ(team.fTeamCountValue, rows[t].fCount);
        EXPECT_EQ(team.fTeamExtraValue, rows[t].fSecondWeight);
        EXPECT_EQ(team.fTeamRaceMask, 0xffff);
        EXPECT_EQ(team.fSideMask, rows[t].fFlags);
        EXPECT_EQ(team.fSpareValue, -1);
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
            EXPECT_EQ(window.fLowFactor, rows[t].fLowFactor);
            EXPECT_EQ(window.fHighFactor, rows[t].fHighFactor);
            EXPECT_EQ(window.fShipFlag, rows[t].fRelative);
        }
    }
    // The escort, the raiders, the freighters and the Q-ships: four classes.
    EXPECT_EQ(teamsByKey.size(), 4u);
    for (const auto& [key, teams] : teamsByKey) {
        EXPECT_TRUE(teams.size() == 1 || teams == (std::set<std::int32_t>{1, 2, 3})) << "class key " << key;
    }
}

TEST_F(Foray04Describe, CatalogueLettersAndLocationMasks)
{
    const tMissionSpec& spec = mLoad();
    const std::pair<char, std::int32_t> letters[] = {{'X', 16}, {'L', 14}, {'M', 14}, {'N', 14}};
    for (const auto& [letter, value] : letters) {
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
    ASSERT_EQ(spec.fMapVariants.size(), 4u);
    ASSERT_EQ(spec.fLocationMasks.size(), 4u);
    const std::int32_t terrains[4] = {63, 4032, 0x3f000, 0xfc0000};
    const std::size_t objects[4] = {38, 59, 39, 39};
    for (std::size_t v = 0; v < 4; ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        const tMapVariant& map = spec.fMapVariants[v];
        EXPECT_EQ(map.fWidth, 40);
        EXPECT_EQ(map.fHeight, 40);
        EXPECT_EQ(map.fMapText, nullptr);
        EXPECT_EQ(map.fObjects.size(), objects[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, terrains[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31);
    }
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
