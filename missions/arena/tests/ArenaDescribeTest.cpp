// The arena deliverables describe themselves through the headless host: the spec record's values,
// every team spec in the columns the missions are given, the start letters' catalogue numbers and
// the location masks of every map.
#include "MissionHarness.h"
#include "Session.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Checks what the arena missions report about themselves when the headless host loads them. The
// expected values stand in a table: mSixTeams makes the usual player rows, mMissions adjusts them
// for each mission, and the first test loads each entry in a session of its own and compares the
// spec record with it, field by field. Two further tests load one mission each through the
// fixture, for the strengths and briefings of Duel01 and for Rerun01, whose record differs too
// much for the table.
struct tSpecRow {
    const char* fName;
    std::int32_t fIndex;
    float fValue;
    std::int32_t fFlag;
    std::int32_t fPlayerCount;
    float fSecondValue;
    std::int32_t fRaceMask;
    std::int32_t fTeamFlags;
    std::int32_t fClassGroup;  // specs of one group name one class, of different groups different ones
    std::int32_t fSide;
    const char* fTitle;
};

// The table fills this by position, so a member added or moved in the middle shifts the values of
// each entry. The last three members have defaults, which lets a mission without a note or special
// letters leave them out.
struct tMission {
    const char* fName;
    std::int32_t fMissionKind, fRaceMask, fNumber1, fSpecValue, fSpecFlags, fSpecCode;
    std::vector<tSpecRow> fTeams;
    const char* fStartLetters;  // the letters numbered 16
    bool fFirstMapOwnMasks;     // the first map reports 63, 7, 1
    std::size_t fMaps;
    const char* fTeamNote = nullptr;  // the spec's note on teams and sides, when not text 3
    const char* fOtherLetters = "";   // the letters numbered 14
    std::vector<std::pair<char, std::int32_t>> fLetterValues = {};  // letters of other numbers
};

// Six player rows of class group 0 with side -1. With flag set, all six rows expect 1; with
// firstFlag alone, just team 0 does. So mSixTeams(0.0f, true) gives the flags 1, 0, 0, 0, 0, 0.
std::vector<tSpecRow> mSixTeams(float value, bool firstFlag, bool flag = false,
                                std::int32_t raceMask = 0x3DFFFF)
{
    std::vector<tSpecRow> rows;
    for (std::int32_t t = 0; t < 6; ++t) {
        rows.push_back({nullptr, t, value, flag || (firstFlag && t == 0), 1, 0.0f, raceMask, 0x60000, 0, -1,
                        "Mystery?"});
    }
    return rows;
}

// Stands in for a null fName and is indexed by the row's position, so a row at position 6 or later
// needs a name of its own.
const char* const kTeamNames[] = {"Team 1", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6"};

// Built once, on the first call, and then shared by reference. The row lists are copied into the
// missions when the returned vector is made, so changes to them have to come before that point.
const std::vector<tMission>& mMissions()
{
    static const std::vector<tMission> missions = [] {
        std::vector<tSpecRow> posts = mSixTeams(0.0f, true);
        // Keeps players 0 to 3; the row added next takes index 4 with a class of its own and a
        // player count of 0.
        posts.resize(4);
        posts.push_back({nullptr, 4, 1.0f, 1, 0, 1.0f, 0x3DFFFF, 0x60000, 1, 4, "Mystery?"});
        std::vector<tSpecRow> lone = mSixTeams(1.0f, false, true, 0xFFFF);
        // The lone ship's row stays in class group 0 but expects two players and side 0.
        lone[0].fPlayerCount = 2;
        lone[0].fSide = 0;
        lone[0].fTitle = "Overwhelming";
        // The other five rows are replaced whole, which puts them in class group 1 on side 1.
        for (std::size_t t = 1; t < lone.size(); ++t) {
            lone[t] = {nullptr,      static_cast<std::int32_t>(t), 1.0f, 1, 1, 1.0f, 0xFFFF, 0x60000, 1, 1,
                       "Giant Fleet"};
        }
        std::vector<tSpecRow> hunt = mSixTeams(1.0f, false, true, 0xFFFF);
        hunt.push_back({"Monster Team", 6, 1.0f, 1, 0, 1.0f, 0x20000, 0x60000, 1, 3, "Mystery?"});
        // The starbase games: players' specs 0..n-1 and the two computer teams, all of one class.
        const auto assault = [](std::size_t players) {
            // The computer teams follow straight after the players, so their indexes depend on the
            // player count: assault(5) puts defense at 5 and attack at 6, assault(4) at 4 and 5.
            std::vector<tSpecRow> rows = mSixTeams(1.0f, false);
            rows.resize(players);
            const std::int32_t defense = static_cast<std::int32_t>(players);
            rows.push_back({"Defense Team", defense, 1.0f, 1, 0, 1.0f, 0x3DFFFF, 0x60000, 0, 1, "Mystery?"});
            rows.push_back(
                {"Attack Team", defense + 1, 1.0f, 1, 0, 1.0f, 0x3DFFFF, 0x60000, 0, 0, "Mystery?"});
            return rows;
        };
        // The puck game: six players' specs of side A's class, a computer team a side, the two
        // starbase teams and the puck's, each computer spec with a class of its kind.
        std::vector<tSpecRow> puck = mSixTeams(1.0f, false);
        // This row shares class group 0 with the six players, while the second computer team has
        // group 1, both starbases group 2 and the puck group 3. That is the highest group the
        // test's four-slot list can hold.
        puck.push_back({"AI Team 1", 6, 1.0f, 1, 0, 1.0f, 0x3DFFFF, 0x60000, 0, 0, "Mystery?"});
        puck.push_back({"AI Team 2", 7, 1.0f, 1, 0, 1.0f, 3, 0x60000, 1, 1, "Mystery?"});
        puck.push_back({"Team 1 Starbase", 8, 1.0f, 1, 0, 1.0f, 0x3DFFFF, 0x60000, 2, 2, "Mystery?"});
        puck.push_back({"Team 2 Starbase", 9, 1.0f, 1, 0, 1.0f, 0x3DFFFF, 0x60000, 2, 3, "Mystery?"});
        puck.push_back({"Puck", 10, 1.0f, 1, 0, 1.0f, 0x3DFFFF, 0x60000, 3, 4, "Mystery?"});
        return std::vector<tMission>{
            {"Duel07", 4, 0x3DFFFF, 3, 1, 288, 0, mSixTeams(0.0f, true), "GHIJKL", true, 18},
            {"Arena04", 5, 0x3DFFFF, 3, 501, 2052, 16, posts, "IJKL", true, 15},
            {"Arena05", 5, 0x3DFFFF, 3, 1, 288, 16, mSixTeams(0.0f, true), "GHIJKL", true, 14},
            {"Arena07", 5, 0x3DFFFF, 0, 0, 288, 16, mSixTeams(1.0f, false), "GHIJKL", false, 18},
            {"Arena12", 5, 0x3DFFFF, 0, 0, 288, 16, mSixTeams(0.0f, true), "GHIJKL", false, 14},
            {"Duel01", 4, 0x3DFFFF, 1, 0, 288, 0, lone, "G", false, 1, "", "HIJKL"},
            {"Arena10", 5, 0x3DFFFF, 1, 481, 288, 0, mSixTeams(1.0f, false, false, 0xFFFF), "M", false, 18,
             "A: The first player from the top of the list acts as the single ship.\nB: A fleet ship.\n"
             "The single ship wins if it disengages; otherwise the remaining fleet ships win.",
             "GHIJKL"},
            {"Arena09", 5, 0x3DFFFF, 3, 449, 288, 0, hunt, "GHIJKL", false, 18, nullptr, "M"},
            {"Arena13", 5, 0x3DFFFF, 0, 256, 288, 0, mSixTeams(1.0f, false, true, 0x20000), "GHIJKL", false,
             18},
            {"Arena11", 5, 0x3DFFFF, 1, 1, 288, 0, mSixTeams(1.0f, false, true, 0xFFFF), "GHIJKL", false, 5},
            {"Arena06",
             5,
             0x3DFFFF,
             3,
             481,
             528,
             16,
             assault(5),
             "GHIJKL",
             false,
             15,
             "A: Attackers\nB: Defenders\nThe Starbase assumes the race of the Defender at the top of the "
             "list "
             "above.",
             "TUVWXY",
             {{'Z', 12}}},
            {"Arena14",
             5,
             0x3DFFFF,
             3,
             485,
             528,
             16,
             assault(4),
             "GHIJKL",
             false,
             15,
             "A: Side 1\nB: Side 2\nEach Starbase assumes the race of the team allied with each Starbase at "
             "the "
             "top of the list above.",
             "TUVWXY",
             {{'M', 13}, {'Z', 12}}},
            {"Arena02",
             5,
             0x3DFFFF,
             1,
             481,
             288,
             16,
             puck,
             "GHIJKL",
             false,
             1,
             "A: Green Team\nB: Red Team\nEach Starbase assumes the race of the player on each side at the "
             "top of the list above.",
             "TUVWXY",
             {{'M', 13}, {'Z', 12}, {'Q', 18}}},
        };
    }();
    return missions;
}

class ArenaDescribe : public testing::Test {
protected:
    // The reference points at the spec of fSession, so the session has to stay loaded while a test
    // reads it.
    const tMissionSpec& mLoad(const std::string& deliverable)
    {
        EXPECT_TRUE(fSession.mLoad(nMissionTest::mPluginPath(deliverable))) << fSession.mError();
        const tMissionSpec* spec = fSession.mMissionSpec();
        EXPECT_NE(spec, nullptr);
        return *spec;
    }
    nHost::tSession fSession;
};

TEST_F(ArenaDescribe, EveryArenaMissionDescribesItsNumbersTeamsLettersAndMasks)
{
    for (const tMission& mission : mMissions()) {
        SCOPED_TRACE(mission.fName);
        // A new session for each mission keeps the spec of one from showing up in the checks of
        // the next.
        nHost::tSession session;
        ASSERT_TRUE(session.mLoad(nMissionTest::mPluginPath(mission.fName))) << session.mError();
        const tMissionSpec* record = session.mMissionSpec();
        ASSERT_NE(record, nullptr);
        const tMissionSpec& spec = *record;
        EXPECT_EQ(spec.fMissionKind, mission.fMissionKind);
        EXPECT_EQ(spec.fRaceMask, mission.fRaceMask);
        EXPECT_EQ(spec.fNumber1, mission.fNumber1);
        EXPECT_EQ(spec.fSpecValue, mission.fSpecValue);
        EXPECT_EQ(spec.fSpecFlags, mission.fSpecFlags);
        EXPECT_EQ(spec.fSpecCode, mission.fSpecCode);
        // The constructor's location spec stays.
        EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 1u);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);

        // Stops the test on a wrong count, since the loop below indexes the reported specs by the
        // expected rows.
        ASSERT_EQ(spec.fTeamSpecCount, static_cast<std::int32_t>(mission.fTeams.size()));
        // Holds the class key first seen for each group, with -1 for a group not met yet. The keys
        // themselves are not fixed by the table; what counts is which specs share one.
        std::vector<std::int32_t> classOfGroup(4, -1);
        for (std::size_t t = 0; t < mission.fTeams.size(); ++t) {
            SCOPED_TRACE("team spec " + std::to_string(t));
            const tSpecRow& row = mission.fTeams[t];
            const tTeamSpec& team = *spec.fTeamSpecs[t];
            EXPECT_EQ(team.fTeamName.mStr(), row.fName ? row.fName : kTeamNames[t]);
            EXPECT_EQ(team.fTeamIndex, row.fIndex);
            EXPECT_EQ(team.fFactor, row.fValue);
            EXPECT_EQ(team.fPlayable, row.fFlag);
            EXPECT_EQ(team.fTeamCountValue, row.fPlayerCount);
            EXPECT_EQ(team.fTeamExtraValue, row.fSecondValue);
            EXPECT_EQ(team.fTeamRaceMask, row.fRaceMask);
            EXPECT_EQ(team.fSideMask, row.fTeamFlags);
            EXPECT_EQ(team.fSpareValue, row.fSide);
            EXPECT_EQ(team.fTitleText.mStr(), row.fTitle);
            // Duel01 does have strength entries, and a test of its own checks them.
            if (std::string(mission.fName) != "Duel01") {
                EXPECT_EQ(team.fStrength.fShipCount, 0) << "no strength entries";
            }
            // A negative key would look like a group not met yet, so it has to fail here.
            ASSERT_GE(team.fClassKey, 0);
            if (classOfGroup[row.fClassGroup] < 0) {
                classOfGroup[row.fClassGroup] = team.fClassKey;
            }
            EXPECT_EQ(team.fClassKey, classOfGroup[row.fClassGroup]);
        }
        // Compares each pair of groups once. A group the mission does not use still holds -1 and
        // is skipped, as two unused groups would otherwise count as equal.
        for (std::size_t g = 1; g < classOfGroup.size(); ++g) {
            for (std::size_t h = 0; h < g && classOfGroup[g] >= 0; ++h) {
                EXPECT_NE(classOfGroup[g], classOfGroup[h])
                    << "groups " << h << " and " << g << " name different classes";
            }
        }

        // A null note leaves the text unchecked, whereas the empty string given for Duel01
        // requires an empty note.
        if (mission.fTeamNote) {
            EXPECT_EQ(spec.fExtraText.mStr(), mission.fTeamNote);
        }
        for (char c = 'G'; c <= 'Z'; ++c) {
            const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(c);
            const bool start = std::string(mission.fStartLetters).find(c) != std::string::npos;
            const bool other = std::string(mission.fOtherLetters).find(c) != std::string::npos;
            // A start letter gives 16, another listed letter 14 and the rest 0, then a letter with
            // its own number overrides that. For Arena02, G expects 16, T 14, Q 18 and N 0.
            std::int32_t expected = start ? 16 : other ? 14 : 0;
            for (const auto& [letter, number] : mission.fLetterValues) {
                expected = letter == c ? number : expected;
            }
            // A letter the catalogue lacks counts as 0, the same as one stored with 0.
            EXPECT_EQ(value ? *value : 0, expected) << "letter " << c;
        }
        ASSERT_EQ(spec.fLocationMasks.size(), mission.fMaps);
        for (std::size_t v = 0; v < mission.fMaps; ++v) {
            const tLocationMask& mask = spec.fLocationMasks[v];
            // Only map 0 can have its own masks: Duel07 expects 63, 7 and 1 there and the common
            // masks on its other 17 maps.
            const bool own = v == 0 && mission.fFirstMapOwnMasks;
            EXPECT_EQ(mask.fMask1, own ? 63 : 0x3FFFFFF) << "map " << v;
            EXPECT_EQ(mask.fMask2, own ? 7 : 4095) << "map " << v;
            EXPECT_EQ(mask.fMask3, own ? 1 : 31) << "map " << v;
        }
    }
}

// The lone-ship skirmish's numbers beyond the arena missions' own, its strengths and the
// briefings of its name index.
TEST_F(ArenaDescribe, TheLoneShipSkirmishDescribesItsBoundsStrengthsAndBriefings)
{
    const tMissionSpec& spec = mLoad("Duel01");
    EXPECT_EQ(spec.fRaceMask2, 0x3DFFFF);
    EXPECT_EQ(spec.fRange1Low, 0);
    EXPECT_EQ(spec.fRange1High, 0x7FFF);
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 99);
    EXPECT_EQ(spec.fNumber2, 0x7FFF);
    ASSERT_EQ(spec.fTeamSpecCount, 6);
    for (std::int32_t t = 0; t < 6; ++t) {
        SCOPED_TRACE("team spec " + std::to_string(t));
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        ASSERT_EQ(team.fStrength.fShips.size(), 1u);
        const tShipStrength& entry = team.fStrength.fShips[0];
        EXPECT_EQ(entry.fLowClass, 3);
        EXPECT_EQ(entry.fHighClass, 12);
        // The lone ship's strength is checked as a range of values, that of the fleet teams as a
        // range of factors.
        if (t == 0) {
            EXPECT_EQ(entry.fLowValue, 0);
            EXPECT_EQ(entry.fHighValue, 32767);
            EXPECT_EQ(entry.fShipFlag, 0);
        } else {
            EXPECT_FLOAT_EQ(entry.fLowFactor, 1.1f);
            EXPECT_FLOAT_EQ(entry.fHighFactor, 2.0f);
            EXPECT_EQ(entry.fShipFlag, 1);
        }
        const std::string briefing =
            t == 0 ? "1) Leave the system." : "neutralize the lone [TEAM1_RACE] ship";
        for (std::int32_t race = 0; race < tTeamSpec::kRaceTextCount; ++race) {
            const std::string text = team.fTeamRaceTexts[race].mStr();
            // Checks both ways: races 0 to 7 must have the briefing in their text, and from race 8
            // on it must be absent.
            EXPECT_EQ(text.find(briefing) != std::string::npos, race < 8) << "race " << race;
        }
    }
}

// Kept out of the table because its location spec differs from the one the shared test expects:
// fMetaMask2 is 4095 here, not 1.
TEST_F(ArenaDescribe, TheReplayDescribesOneTeamForTwoPlayersAndOneMap)
{
    const tMissionSpec& spec = mLoad("Rerun01");
    EXPECT_EQ(spec.fMissionName.mStr(), "Rerun01\n\n");
    EXPECT_EQ(spec.fBriefing.mStr(), "");
    EXPECT_EQ(spec.fMissionKind, 8);
    EXPECT_EQ(spec.fRaceMask, 0);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 4095u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 60);
    EXPECT_EQ(spec.fSpecFlags, 8192);
    ASSERT_EQ(spec.fTeamSpecCount, 1);
    const tTeamSpec& team = *spec.fTeamSpecs[0];
    EXPECT_EQ(team.fTeamName.mStr(), "Player Team");
    EXPECT_EQ(team.fTeamIndex, 0);
    EXPECT_EQ(team.fFactor, 1.0f);
    EXPECT_EQ(team.fPlayable, 1);
    EXPECT_EQ(team.fTeamCountValue, 2);
    EXPECT_EQ(team.fTeamExtraValue, 1.0f);
    EXPECT_EQ(team.fTeamRaceMask, 0x3DFFFF);
    EXPECT_EQ(team.fSideMask, 0x60000);
    EXPECT_EQ(team.fSpareValue, -1);
    EXPECT_EQ(team.fTitleText.mStr(), "Mystery?");
    ASSERT_EQ(spec.fLocationMasks.size(), 1u);
    EXPECT_EQ(spec.fLocationMasks[0].fMask1, 0x3FFFFFF);
}

}  // namespace
