// The text tables of the campaign-map patrol (Sortie01, Sortie02) and of the convoy raid
// (Sortie03): sizes, quoted texts, the shape of the briefings and the placeholders of each text.
#include "PatrolDataTables.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace nTextChecks;
using tPlaceholders = std::set<std::string>;

// Compares the campaign-map and convoy text tables entry by entry against the wording and shape
// expected of them. Fixed texts are listed as index and string pairs, while briefings and start
// messages are split into lines and searched for their bracketed placeholders. Together the tests
// touch each index of the 21-entry and 23-entry tables. Sortie02 is compared with Sortie01 once,
// so the later Sortie tests read only Sortie01. kLog holds the four placeholders that all the
// log-style briefings share, and mWith adds those of a single briefing.
const tPlaceholders kLog = {"[PLAYER_RANK]", "[STARDATE]", "[SYSTEM_NAME]", "[PLAYER_NAME]"};

// Takes the set by value, so kLog itself stays unchanged from one briefing to the next. Adding a
// placeholder that is already there has no effect.
tPlaceholders mWith(tPlaceholders set, std::initializer_list<const char*> more)
{
    for (const char* p : more)
        set.insert(p);
    return set;
}

TEST(SortieTexts, BothDeliverablesHoldTheSame21TextsButTheirName)
{
    // The counts are asserted, not just expected, because the loop below would read past the end
    // of a shorter table.
    ASSERT_EQ(nSortie01::kMissionTextCount, 21);
    ASSERT_EQ(nSortie02::kMissionTextCount, 21);
    EXPECT_STREQ(nSortie01::kMissionTexts[0], "Sortie01");
    EXPECT_STREQ(nSortie02::kMissionTexts[0], "Sortie02");
    // Starts at 1 because text 0 is the deliverable's own name, the one entry that differs.
    for (int i = 1; i < 21; ++i)
        EXPECT_STREQ(nSortie01::kMissionTexts[i], nSortie02::kMissionTexts[i]) << i;
}

TEST(SortieTexts, FunctionalTextsStandExactlyAsGiven)
{
    // Indices 0, 5, 6, 8 and 9 are left out here: the name is compared in the test above, the two
    // briefings and the two start notices in the tests below.
    const std::pair<int, const char*> quoted[] = {
        {1, "Patrol"},
        {2, "Patrol"},
        {3, ""},
        {4, ""},
        {7, ""},
        {10, "PRIMARY OBJ. Complete\n"},
        {11, "PRIMARY OBJ. Failed\n"},
        {12, "SECONDARY OBJ. None\n"},
        {13, "SECONDARY OBJ. None\n"},
        {14, "Astounding Victory!\n\n"},
        {15, "Victory!\n\n"},
        {16, "Draw.\n\n"},
        {17, "Defeat!\n\n"},
        {18, "Devastating Defeat!\n\n"},
        {19, "Abnormal mission termination\n"},
        {20, "Beginning scan\n"},
    };
    for (const auto& [index, text] : quoted)
        EXPECT_STREQ(nSortie01::kMissionTexts[index], text) << index;
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(mIsPlainText(nSortie01::kMissionTexts[i])) << i;
}

TEST(SortieTexts, BriefingsAreSevenLineLogsWithTheirObjectives)
{
    // These five lines follow the seven log lines, so a briefing has 12 lines in all. The empty
    // strings stand for blank lines and count as lines too.
    const std::vector<std::string> close = {"", "PRIMARY OBJECTIVE: Destroy all enemy vessels",
                                            "SECONDARY OBJECTIVE: None", "", "Version 1.4"};
    // The two sets differ in one entry: briefing 5 uses the plural of team 2's race, briefing 6
    // that of team 1's.
    const std::pair<int, tPlaceholders> briefings[] = {
        {5, mWith(kLog, {"[TEAM1_RACE]", "[TEAM2_RACE]", "[TEAM2_RACE_PLURAL]"})},
        {6, mWith(kLog, {"[TEAM1_RACE]", "[TEAM2_RACE]", "[TEAM1_RACE_PLURAL]"})},
    };
    for (const auto& [index, placeholders] : briefings) {
        const std::string text = nSortie01::kMissionTexts[index];
        const std::vector<std::string> lines = mLines(text);
        // Must stop the test on a mismatch, since begin() + 7 below is valid only if at least
        // seven lines exist.
        ASSERT_EQ(lines.size(), 7u + close.size()) << index;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()), close) << index;
        // Compared as whole sets: a missing or an additional placeholder fails, but one that is
        // used twice counts once.
        EXPECT_EQ(mPlaceholders(text), placeholders) << index;
    }
}

TEST(SortieTexts, StartNoticesHaveOneAndTwoLines)
{
    const std::string attackers = nSortie01::kMissionTexts[8];
    const std::string defenders = nSortie01::kMissionTexts[9];
    EXPECT_EQ(mLines(attackers).size(), 1u);
    EXPECT_EQ(mPlaceholders(attackers), tPlaceholders{"[SYSTEM_NAME]"});
    EXPECT_EQ(mLines(defenders).size(), 2u);
    EXPECT_TRUE(mPlaceholders(defenders).empty());
}

TEST(ConvoyTexts, FunctionalTextsStandExactlyAsGiven)
{
    ASSERT_EQ(nSortie03::kMissionTextCount, 23);
    // The indices not listed are the briefings 5, 7, 8, 9 and 10 and the start messages 11 and 12,
    // which have their own tests. The blanks in texts 13 to 16 are part of the layout: "PRIMARY
    // OBJ.:" with three blanks and "SECONDARY OBJ.:" with one both take 16 characters, so the
    // results line up.
    const std::pair<int, const char*> quoted[] = {
        {0, "Sortie03"},
        {1, "Convoy Raid"},
        {2, "Convoy Escort"},
        {3, "Assist in Convoy Raid"},
        {4, "Assist in Convoy Escort"},
        {6, ""},
        {13, "PRIMARY OBJ.:   Complete"},
        {14, "PRIMARY OBJ.:   Failed"},
        {15, "SECONDARY OBJ.: Complete"},
        {16, "SECONDARY OBJ.: Failed"},
        {17, "Astounding Victory!\n"},
        {18, "Victory!\n"},
        {19, "Draw.\n"},
        {20, "Defeat!\n"},
        {21, "Devastating Defeat!\n"},
        {22, "Disconnect.\n"},
    };
    for (const auto& [index, text] : quoted)
        EXPECT_STREQ(nSortie03::kMissionTexts[index], text) << index;
    for (int i = 0; i < 23; ++i)
        EXPECT_TRUE(mIsPlainText(nSortie03::kMissionTexts[i], true)) << i;
}

TEST(ConvoyTexts, BriefingsAreSignedLogsNamingTheStatedRaces)
{
    const std::pair<int, tPlaceholders> briefings[] = {
        {5, mWith(kLog, {"[TEAM5_RACE_PLURAL]", "[TEAM1_RACE]"})},
        {7, mWith(kLog, {"[TEAM5_RACE]", "[TEAM2_RACE_PLURAL]", "[TEAM1_RACE]"})},
        {8, mWith(kLog, {"[TEAM5_RACE]", "[TEAM1_RACE]", "[TEAM2_RACE]"})},
        {9, mWith(kLog, {"[TEAM2_RACE_PLURAL]", "[TEAM1_RACE]"})},
        {10, mWith(kLog, {"[TEAM5_RACE]", "[TEAM1_RACE]", "[TEAM2_RACE]"})},
    };
    for (const auto& [index, placeholders] : briefings) {
        SCOPED_TRACE("text " + std::to_string(index));
        const std::string text = nSortie03::kMissionTexts[index];
        EXPECT_EQ(mPlaceholders(text), placeholders);
        EXPECT_TRUE(mEndsWith(text, "\n"));
        const std::vector<std::string> lines = mLines(text);
        // Guards lines[0] and lines.back() below, which need a line to exist.
        ASSERT_GE(lines.size(), 4u);
        // The blank at the end of the heading belongs to the text.
        EXPECT_EQ(lines[0], "[PLAYER_RANK]'s Log Stardate [STARDATE] ");
        // Each comparison adds 1 for a matching line and 0 otherwise. The signature must be the
        // whole line, the others only its beginning.
        int signatures = 0, primary = 0, secondary = 0, indented = 0;
        for (const std::string& line : lines) {
            signatures += line == "[PLAYER_NAME] Commanding.";
            primary += mStartsWith(line, "PRIMARY OBJECTIVE: ");
            secondary += mStartsWith(line, "SECONDARY OBJECTIVE: ");
            indented += mStartsWith(line, "\t");
        }
        EXPECT_EQ(signatures, 1);
        EXPECT_EQ(primary, 1);
        // Text 5 is the exception among the five: it has no secondary objective, and its last line
        // is not held to the version line.
        EXPECT_EQ(secondary, index == 5 ? 0 : 1);
        EXPECT_GT(indented, 0);
        if (index != 5) {
            EXPECT_EQ(lines.back(), "Version 1.0");
        }
    }
    // The loop only counts the objective lines; these check what some of them ask for.
    EXPECT_TRUE(mSays(nSortie03::kMissionTexts[5], "PRIMARY OBJECTIVE: Destroy the freighters"));
    EXPECT_TRUE(mSays(nSortie03::kMissionTexts[7], "SECONDARY OBJECTIVE: Destroy all escorts"));
    EXPECT_TRUE(mSays(nSortie03::kMissionTexts[8], "SECONDARY OBJECTIVE: Destroy all hostiles"));
}

TEST(ConvoyTexts, StartMessagesEndWithALineEnd)
{
    const std::string attackers = nSortie03::kMissionTexts[11];
    const std::string defenders = nSortie03::kMissionTexts[12];
    EXPECT_TRUE(mEndsWith(attackers, "\n"));
    EXPECT_TRUE(mEndsWith(defenders, "\n"));
    // Only the first message names the system; the second must have no placeholder at all.
    EXPECT_EQ(mPlaceholders(attackers), tPlaceholders{"[SYSTEM_NAME]"});
    EXPECT_TRUE(mPlaceholders(defenders).empty());
}

}  // namespace
