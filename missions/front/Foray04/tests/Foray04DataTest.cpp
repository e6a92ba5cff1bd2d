// The convoy raid's texts and maps as the mission gives them: 44 texts, the short ones word for
// word and the long ones by their role; four 40 x 40 maps with the start letters and terrain at the
// cells the mission's tables give.
#include "MapChecks.h"
#include "TextChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tCells = std::vector<std::pair<int, int>>;

// Eighteen texts are compared exactly, then a second pass applies the general checks to the whole
// table. The texts left out of the exact list are 2 to 19, 29 to 32 and 34 to 37; the next test
// checks them by role, so between them the two tests look at each index from 0 to 43.
TEST(Foray04Texts, FortyFourTextsWithTheShortOnesWordForWord)
{
    // A fatal check, because the rows below read fixed indexes up to 43 and a shorter table would
    // be read past its end.
    ASSERT_EQ(kMissionTextCount, 44);
    const struct {
        int fIndex;
        const char* fText;
    } exact[] = {
        {0, "Foray04"},
        {1, "><A convoy has been intercepted in space."},
        {20, "They have destroyed one of our freighters [PLAYER_RANK] [PLAYER_NAME]"},
        {21, "[PLAYER_RANK] three of our freighters have been destroyed!"},
        {22, "All the Freighters have been destroyed [PLAYER_RANK]!  We should disengage."},
        {23, "[PLAYER_RANK] we have destroyed one of the [TEAM5_RACE] freighters"},
        {24, "We have destroyed three of their freighters [PLAYER_RANK]"},
        {25, "We have destroyed all the freighters.  We have accomplished our mission [PLAYER_RANK]"},
        {26, "Science Officer: The freighter exploded upon capture [PLAYER_RANK]."},
        {27, "Your team has disengaged.\nUse 'T' to view other players..."},
        {28, "All your ships have been destroyed!\nUse 'T' to view other players..."},
        {33, "Devastating Defeat"},
        {38, "Devastating Defeat"},
        {39, "Forfeit\n\n"},
        {40, "Convoy Raid"},
        {41, "Convoy Escort"},
        {42, "Beginning Scan..."},
        {43, "You have died."},
    };
    for (const auto& text : exact) {
        // STREQ compares the characters; a plain EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(kMissionTexts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
    for (int i = 0; i < kMissionTextCount; ++i) {
        EXPECT_TRUE(nTextChecks::mIsPlainText(kMissionTexts[i])) << "text " << i;
        EXPECT_NE(std::string(kMissionTexts[i]), "") << "text " << i;
        // An empty result is the pass. On failure gtest prints the string that came back, along
        // with the text's index.
        EXPECT_EQ(nTextChecks::mForeignTitle(kMissionTexts[i]), "") << "text " << i;
    }
}

// Long texts are held only to their openings, closings and key phrases, so their wording can
// change as long as these stay.
TEST(Foray04Texts, BriefingsLogsAndDebriefsByRole)
{
    EXPECT_TRUE(nTextChecks::mStartsWith(kMissionTexts[2], ">Destroy the enemy freighters and disengage.<"));
    EXPECT_TRUE(
        nTextChecks::mStartsWith(kMissionTexts[3], ">Defend your freighters from the raiding party.<"));
    for (int briefing : {2, 3}) {
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[briefing], "Dismissed")) << briefing;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[briefing], "green")) << briefing;
    }
    // Team numbers in placeholders run one above the team index, so TEAM5 is team 4, the freighter
    // team.
    EXPECT_EQ(nTextChecks::mPlaceholders(kMissionTexts[2]).count("[TEAM5_RACE]"), 1u);
    // The opening logs run in the race order 0, 1, 2, 3, 5, 7, 4, 6.
    const char* const races[8] = {"Velmari", "Trevask", "Sorelian", "Pardan",
                                  "Thessk",  "Vuldran", "Ketrel",   "QSV"};
    // Both sets of logs use the same race order, eight texts apart. For k = 4 the Thessk must be
    // named in text 8 for the raiders and in text 16 for the escort.
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[4 + k], races[k])) << "raiders' log " << 4 + k;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[12 + k], races[k])) << "escort's log " << 12 + k;
    }
    // Each log names its race's command or state as the game knows them.
    const std::initializer_list<nTextChecks::tTextPhrase> says = {
        {4, "Velmari command has ordered us"},
        {5, "Trevask intelligence was right"},
        {6, "For the Sorelian Empire!"},
        {7, "The Pardan hunt the convoy"},
        {8, "The Thessk have sighted the convoy"},
        {9, "The Vuldrans deny the enemy its supplies"},
        {10, "Ketrel command has approved the raid"},
        {12, "Velmari command trusts us"},
        {13, "Trevask command orders"},
        {14, "The Sorelian Empire's cargo"},
        {15, "The Pardan guard what is theirs"},
        {16, "The Thessk protect their convoy"},
        {17, "This Vuldran convoy is under attack"},
        {18, "Ketrel supplies ride in these freighters"},
    };
    // The result -1 means that no phrase is amiss. The list has no entry for texts 11 and 19, the
    // two QSV logs, which are held only to the race name by the loop above.
    EXPECT_EQ(nTextChecks::mFirstPhraseAmiss(kMissionTexts, says), -1);
    const char* const words[4] = {"Astounding Victory", "Victory", "Draw", "Defeat"};
    for (int level = 0; level < 4; ++level) {
        // Each side has five debriefs in a row, from 29 and from 34, best result first. Level 2
        // with first 34 reads text 36, which must open with "Draw" and a blank line. The fifth of
        // each set, 33 and 38, is the bare "Devastating Defeat" of the exact list.
        for (int first : {29, 34}) {
            const std::string debrief = kMissionTexts[first + level];
            EXPECT_TRUE(nTextChecks::mStartsWith(debrief, std::string(words[level]) + "\n\n"))
                << first + level;
            EXPECT_TRUE(nTextChecks::mEndsWith(debrief, "\n\nDismissed.")) << first + level;
            EXPECT_TRUE(nTextChecks::mSays(debrief, "freighter")) << first + level;
        }
    }
}

// The map text is parsed once, then each grid is compared with a full table of its cells. The
// asteroid, nebula and black hole tables start as copies of the base map and change only what
// differs, so an edit to the base reaches all four.
TEST(Foray04Maps, FourMapsWithTheirLettersAndTerrain)
{
    const nMapChecks::tMapText text = nMapChecks::mReadMapText(kMapTextLines, 40);
    EXPECT_EQ(text.fFirstLine, "Convoy Raid");
    EXPECT_TRUE(text.fEndsWithTerminator);
    // The loop below indexes the grids and the variant names from 0 to 3, so the test stops here
    // if either count is wrong.
    ASSERT_EQ(text.fGrids.size(), 4u);
    ASSERT_EQ(kMapVariantCount, 4);

    // The start letters of "Convoy Raid Map" (grid row, column).
    const std::map<char, tCells> base = {
        {'G', {{17, 16}}}, {'g', {{6, 19}}},  {'H', {{22, 19}}}, {'h', {{7, 19}}},  {'I', {{20, 20}}},
        {'i', {{6, 20}}},  {'J', {{19, 19}}}, {'j', {{1, 19}}},  {'K', {{21, 19}}}, {'k', {{5, 19}}},
        {'L', {{20, 18}}}, {'l', {{5, 18}}},  {'M', {{21, 20}}}, {'m', {{5, 20}}},  {'N', {{22, 18}}},
        {'n', {{6, 18}}},  {'O', {{19, 20}}}, {'o', {{7, 20}}},  {'P', {{22, 20}}}, {'p', {{1, 20}}},
        {'Q', {{13, 15}}}, {'q', {{22, 23}}}, {'R', {{14, 27}}}, {'r', {{24, 16}}}, {'S', {{28, 25}}},
        {'s', {{17, 17}}}, {'T', {{13, 16}}}, {'t', {{21, 24}}}, {'U', {{14, 28}}}, {'u', {{24, 17}}},
        {'V', {{27, 26}}}, {'v', {{16, 17}}}, {'W', {{12, 15}}}, {'w', {{22, 24}}}, {'X', {{13, 28}}},
        {'x', {{25, 16}}}, {'Y', {{28, 26}}}, {'y', {{17, 18}}},
    };
    std::map<char, tCells> asteroids = base;
    // Assignment replaces the base entry instead of adding to it: 'n' must be at (1, 18) and no
    // longer at (6, 18).
    asteroids['n'] = {{1, 18}};
    asteroids['*'] = {{3, 4},   {3, 34}, {9, 10},  {10, 24}, {14, 4},
                      {17, 34}, {20, 6}, {32, 11}, {33, 33}, {35, 17}};
    // With the ten '*' cells, these six and the five below make 21 additions to the 38 start
    // letters, 59 marked cells in all.
    asteroids['A'] = {{6, 32}, {12, 8}, {14, 22}, {22, 4}, {35, 28}, {37, 8}};
    asteroids['a'] = {{2, 18}, {3, 8}, {24, 37}, {26, 6}, {39, 32}};
    std::map<char, tCells> nebula = base;
    nebula['n'] = {{1, 18}};
    nebula['C'] = {{2, 2}};
    std::map<char, tCells> blackHole = base;
    blackHole['B'] = {{15, 5}};
    // Three letters of row 17 move one column left: G from 16 to 15, s from 17 to 16 and y from 18
    // to 17. Here 'n' keeps its base cell, unlike on the asteroid and nebula maps.
    blackHole['G'] = {{17, 15}};
    blackHole['s'] = {{17, 16}};
    blackHole['y'] = {{17, 17}};
    // The order must match the grids in the map text, the names below and kMapVariantNames, since
    // one index v reads them all.
    const std::map<char, tCells>* expected[4] = {&base, &asteroids, &nebula, &blackHole};
    const char* const names[4] = {"Convoy Raid Map", "Convoy Raid Map -- Asteroids",
                                  "Convoy Raid Map -- Nebula", "Convoy Raid Map -- BlackHole"};

    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(names[v]);
        const nMapChecks::tGrid& grid = text.fGrids[v];
        EXPECT_EQ(grid.fName, names[v]);
        EXPECT_STREQ(kMapVariantNames[v], names[v]);
        // Eight groups of five characters span the 40 columns. Column c, counted from 0, is at
        // character 2 + c, so the digit 1 marks column 4 and the digit 8 column 39.
        EXPECT_EQ(grid.fRuler, " +____1____2____3____4____5____6____7____8+");
        EXPECT_EQ(grid.fClosing, " +" + std::string(40, '-') + "+");
        EXPECT_EQ(grid.fNumbers, "      1    2    3    4    5    6    7    8");
        EXPECT_TRUE(grid.fBordered);
        ASSERT_EQ(grid.fRows.size(), 40u);
        for (int r = 0; r < 40; ++r) {
            EXPECT_EQ(grid.fRows[r].size(), 40u) << "row " << r + 1;
            // Only each fifth row has a digit: r = 4 gives "1", r = 39 gives "8", and the rows
            // between have a single space.
            EXPECT_EQ(grid.fRowLabels[r], (r + 1) % 5 == 0 ? std::to_string((r + 1) / 5) : " ")
                << "row " << r + 1;
        }
        // The whole map is compared, so a stray character fails as surely as a missing or moved
        // one. The order within a cell list counts too; the tables above list cells by row, then
        // by column.
        EXPECT_EQ(grid.mCells(), *expected[v]);
    }
}

}  // namespace
