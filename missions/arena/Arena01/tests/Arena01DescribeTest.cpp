// Arena01 describes itself through the headless host: the spec record's numbers, the twelve team
// specs with their classes and sides, the start letters' catalogue numbers, the four maps, and the
// set-up value that the settings' scenario 2 decides.
#include "GameFolder.h"
#include "MissionHarness.h"
#include "Session.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

// Loads the built plugin into a headless session and compares what it declares about itself with
// fixed expected values; no battle is played. One test runs without a game folder and checks the
// record in detail, the other lays a settings file for each mission value and loads the plugin
// afresh to see the one number that depends on it. pluginPath gives both the same file to load.
std::string pluginPath()
{
    return nMissionTest::mPluginPath("Arena01");
}

TEST(Arena01Describe, RecordTeamsLettersAndMaps)
{
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(pluginPath())) << session.mError();
    const tMissionSpec* record = session.mMissionSpec();
    // The pointer is dereferenced next, so a missing record has to stop the test here.
    ASSERT_NE(record, nullptr);
    const tMissionSpec& spec = *record;
    EXPECT_EQ(spec.fMissionName.mStr(), "Team Voidwars v3.0");
    EXPECT_EQ(spec.fBriefing.mStr(), "Max Custom Ships: 3\nChoose Sides: No\nStart Positions: Fixed\n\n");
    EXPECT_EQ(spec.fExtraText.mStr(), "");
    EXPECT_EQ(spec.fMissionKind, 5);
    EXPECT_EQ(spec.fRaceMask, 0x3DFFFF);
    EXPECT_EQ(spec.fNumber1, 3);
    EXPECT_EQ(spec.fSpecFlags, 288);
    EXPECT_EQ(spec.fSpecValue, 501);  // no game directory: scenario 2 is off
    EXPECT_EQ(spec.fSpecCode, 0);

    struct tRow {
        const char* fName;
        std::int32_t fPlayers;
        std::int32_t fSide;
    };
    // Players and side by team index: six human teams of one player on side 0, four enemy blocks
    // on side 1, then the allied and prop teams on sides 2 and 3.
    const tRow rows[12] = {{"Team 1", 1, 0},        {"Team 2", 1, 0},        {"Team 3", 1, 0},
                           {"Team 4", 1, 0},        {"Team 5", 1, 0},        {"Team 6", 1, 0},
                           {"Enemy Block 1", 0, 1}, {"Enemy Block 2", 0, 1}, {"Enemy Block 3", 0, 1},
                           {"Enemy Block 4", 0, 1}, {"Allied Team", 0, 2},   {"Prop Team", 0, 3}};
    ASSERT_EQ(spec.fTeamSpecCount, 12);
    EXPECT_EQ(spec.fActiveTeamCount, 6);
    std::map<std::int32_t, std::int32_t> classOfSide;
    std::set<std::int32_t> classes;
    for (std::int32_t t = 0; t < 12; ++t) {
        SCOPED_TRACE(rows[t].fName);
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), rows[t].fName);
        EXPECT_EQ(team.fTeamIndex, t);
        EXPECT_EQ(team.fFactor, 1.0f);
        EXPECT_EQ(team.fPlayable, 1);
        EXPECT_EQ(team.fTeamCountValue, rows[t].fPlayers);
        EXPECT_EQ(team.fTeamExtraValue, 0.0f);
        EXPECT_EQ(team.fTeamRaceMask, 0xffff);
        EXPECT_EQ(team.fSideMask, 0x60000);
        EXPECT_EQ(team.fSpareValue, rows[t].fSide);
        EXPECT_EQ(team.fTitleText.mStr(), "Mystery?");
        ASSERT_GE(team.fClassKey, 0);
        // One class a side, a different one on every side.
        const auto [it, first] = classOfSide.emplace(rows[t].fSide, team.fClassKey);
        // emplace keeps the key stored by the side's first team, so later teams of that side are
        // compared with it. Only that first team adds to classes, where a refused insert means
        // that two sides share a key.
        EXPECT_EQ(it->second, team.fClassKey);
        if (first) {
            EXPECT_TRUE(classes.insert(team.fClassKey).second);
        }
    }
    // The letters from G upward: the start slots, 16 for the human teams' six, 14 for the fleets'.
    for (const char first : {'G', 'g'}) {
        for (char c = first; c <= first + ('Z' - 'G'); ++c) {
            // A letter without a catalogue entry counts as 0. The lower-case run g to z is
            // expected to be 0 throughout, so only capitals carry a value.
            const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(c);
            const std::int32_t expected = c >= 'G' && c <= 'L' ? 16 : c == 'M' ? 14 : 0;
            EXPECT_EQ(value ? *value : 0, expected) << "letter " << c;
        }
    }
    ASSERT_EQ(spec.fMapVariants.size(), 4u);
    ASSERT_EQ(spec.fLocationMasks.size(), 4u);
    for (const tLocationMask& mask : spec.fLocationMasks) {
        EXPECT_EQ(mask.fMask1, 0x3FFFFFF);
        EXPECT_EQ(mask.fMask2, 4095);
        EXPECT_EQ(mask.fMask3, 31);
    }
}

TEST(Arena01Describe, BattleOfDorsmaOnGivesItsSetupValue)
{
    struct tCase {
        const char* fMission;
        std::int32_t fSetupValue;
    };
    // Values 4 and 6 both contain the bit of value 4, which 2 lacks; with it the set-up value is
    // 497 instead of 501.
    for (const tCase& c : {tCase{"4", 497}, tCase{"6", 497}, tCase{"2", 501}, tCase{"", 501}}) {
        nGameFolder::tGameFolder game("arena01-describe-game");
        // The settings must be on disk before the session loads the plugin, as the record is read
        // right after loading.
        game.mLay("Assets/Scripts/scripts.ini", std::string("[Arena01]\nmission=") + c.fMission + "\n");
        nHost::tSession session;
        ASSERT_TRUE(session.mLoad(pluginPath())) << session.mError();
        ASSERT_NE(session.mMissionSpec(), nullptr);
        EXPECT_EQ(session.mMissionSpec()->fSpecValue, c.fSetupValue) << "mission=" << c.fMission;
    }
}

}  // namespace
