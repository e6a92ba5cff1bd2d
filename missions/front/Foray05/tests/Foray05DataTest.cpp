// The shipyard assault's texts and maps as the mission gives them: 51 texts, the short ones word
// for word and the long ones with their placeholders and race; three 25 x 25 maps with the start
// letters, asteroids and nebula cells at the cells the mission's tables give.
#include "MapChecks.h"
#include "ShipyardTextChecks.h"
#include "TextChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using nTextChecks::mPlaceholders;
using tCells = std::vector<std::pair<int, int>>;

// Three passes over one table: exact comparison for the short texts, the shared shipyard checks,
// then a sweep of the 51 entries for plain characters, content and foreign titles. A long text
// reworded on purpose can still pass here, while a changed short text has to be changed in the
// list below too.
TEST(Foray05Texts, FiftyOneTextsWithTheShortOnesWordForWord)
{
    // Fatal on a mismatch, because the list below reads as far as index 50 and a shorter table
    // would be read past its end.
    ASSERT_EQ(kMissionTextCount, 51);
    const struct {
        int fIndex;
        const char* fText;
    } exact[] = {
        {0, "Foray05"},
        {1, "Shipyard Assault"},
        {2, "Shipyard Defense"},
        {3, "Destroy the enemy shipyard.\n\nDismissed.\n\n"},
        {24, "Job well done. The enemy shipyard has been destroyed.\n\n"},
        {25, "Unfortunately, you were unsuccessful in your attempt to destroy the shipyard.\n\n"},
        {26, "Congratulations. You successfully defended the shipyard.\n\n"},
        {27, "Unfortunately, the enemy got the best of the shipyard. Live to fight another day."},
        {28, "Press 'T' to spectate.\n"},
        {34, "Forfeit\n\n"},
        {47, "Drydock destroyed.\n\n"},
        {48, "Drydock captured.\n\n"},
        {49, "Drydock disengaged.\n\n"},
        {50, "Shipyard is no more.\n\n"},
    };
    for (const auto& text : exact) {
        EXPECT_STREQ(kMissionTexts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
    mExpectShipyardTexts(kMissionTexts, kMissionTextCount);
    for (int i = 0; i < kMissionTextCount; ++i) {
        EXPECT_TRUE(nTextChecks::mIsPlainText(kMissionTexts[i])) << "text " << i;
        // The std::string wrapper makes this compare characters; two plain char pointers given to
        // EXPECT_NE would be compared as addresses.
        EXPECT_NE(std::string(kMissionTexts[i]), "") << "text " << i;
        EXPECT_EQ(nTextChecks::mForeignTitle(kMissionTexts[i]), "") << "text " << i;
    }
}

// The two briefings are texts 4 and 5. The logs come in two runs of eight, one text per race: race
// r has its attack log at 7 + r and its defence log at 16 + r, so race 2 uses texts 9 and 18.
// Moving a text inside a run gives it to another race.
TEST(Foray05Texts, BriefingsAndOpeningLogsCarryTheirTokensAndRace)
{
    for (int briefing : {4, 5}) {
        EXPECT_EQ(mPlaceholders(kMissionTexts[briefing]).count("[TEAM7_RACE]"), 1u) << briefing;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[briefing], "green")) << briefing;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[briefing], "red")) << briefing;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[briefing], "gold icon")) << briefing;
    }
    EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[5], "assault team red"));
    EXPECT_TRUE(nTextChecks::mStartsWith(kMissionTexts[6], "[PLAYER_NAME]: [PLAYER_RANK]'s log"));
    EXPECT_EQ(mPlaceholders(kMissionTexts[6]).count("[TEAM4_RACE]"), 1u);
    const char* const races[8] = {"Velmari", "Trevask", "Sorelian", "Pardan",
                                  "Ketrel",  "Thessk",  "QSV",      "Vuldran"};
    for (int race = 0; race < 8; ++race) {
        const std::set<std::string> attack = mPlaceholders(kMissionTexts[7 + race]);
        // Each count is 0 or 1, since a set holds a token once. The sum must be 1, so a log with
        // neither form of the race token fails, and so does a log with both.
        EXPECT_TRUE(attack.count("[TEAM4_RACE]") + attack.count("[TEAM4_RACE_PLURAL]") == 1)
            << "race " << race;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[7 + race], races[race])) << "race " << race;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[16 + race], races[race])) << "race " << race;
    }
    // Each log names its race's command or state as the game knows them.
    const std::initializer_list<nTextChecks::tTextPhrase> says = {
        {7, "By order of Velmari command"},
        {8, "Trevask command wants"},
        {9, "For the Sorelian Empire!"},
        {10, "The Pardan hunt the shipyard"},
        {11, "Ketrel command has authorised"},
        {12, "The Thessk move against"},
        {14, "The Vuldrans will not suffer"},
        {16, "Velmari command has entrusted"},
        {17, "lost to the Trevask"},
        {18, "The Sorelian Empire's shipyard"},
        {19, "Pardan hands built these docks"},
        {20, "Ketrel command asks us"},
        {21, "The Thessk defend their"},
        {23, "This Vuldran shipyard is under our guns"},
    };
    // A result of -1 means that no phrase in the list was amiss. Texts 13 and 22, the logs of race
    // 6, have no phrase there, so the race name looked for in the loop above is what this test
    // asks of them.
    EXPECT_EQ(nTextChecks::mFirstPhraseAmiss(kMissionTexts, says), -1);
}

// The expected cells are built once as a base of 20 letters, then copied and altered for the other
// two maps. A letter moved in the base therefore moves in all three expectations.
TEST(Foray05Maps, ThreeMapsWithTheirLettersAsteroidsAndNebula)
{
    const nMapChecks::tMapText text = nMapChecks::mReadMapText(kMapTextLines, 25);
    EXPECT_EQ(text.fFirstLine, "Foray05Mission");
    EXPECT_TRUE(text.fEndsWithTerminator);
    // Both counts are fatal, as the loop below indexes the grids and the variant names with 0 to
    // 2.
    ASSERT_EQ(text.fGrids.size(), 3u);
    ASSERT_EQ(kMapVariantCount, 3);

    // The start letters of every map (grid row, column), upper case then lower case.
    std::map<char, tCells> letters = {
        {'G', {{16, 16}}}, {'g', {{15, 15}}}, {'H', {{15, 20}}}, {'h', {{14, 19}}}, {'I', {{19, 15}}},
        {'i', {{18, 14}}}, {'T', {{11, 11}}}, {'t', {{12, 12}}}, {'U', {{12, 8}}},  {'u', {{13, 9}}},
        {'V', {{8, 12}}},  {'v', {{9, 13}}},  {'W', {{8, 8}}},   {'w', {{9, 9}}},   {'X', {{9, 5}}},
        {'x', {{10, 6}}},  {'Y', {{5, 9}}},   {'y', {{6, 10}}},  {'Z', {{5, 5}}},   {'z', {{6, 6}}},
    };
    // A copy of the 20 letters plus 21 '*' cells, which makes 41 marked cells.
    std::map<char, tCells> asteroids = letters;
    asteroids['*'] = {{3, 10},  {3, 22},  {5, 19},  {6, 14},  {8, 23},  {9, 18},  {10, 4},
                      {10, 13}, {12, 15}, {14, 3},  {14, 10}, {14, 21}, {15, 6},  {18, 10},
                      {19, 5},  {19, 22}, {21, 12}, {22, 4},  {22, 16}, {23, 20}, {24, 10}};
    std::map<char, tCells> nebula = letters;
    // This map has a 'd' at (12, 12), where the base puts 't', so 't' is expected one cell further
    // down and to the right. With 'C' and the eleven 'd' cells the total is 20 + 1 + 11 = 32.
    nebula['t'] = {{13, 13}};
    nebula['C'] = {{2, 2}};
    nebula['d'] = {{5, 19}, {8, 2},  {10, 16}, {11, 14}, {12, 12}, {13, 10},
                   {22, 3}, {22, 9}, {23, 2},  {23, 3},  {23, 4}};
    // Index v picks the expected cells here and the name below, so the two arrays must stay in the
    // same order as the grids in the map text.
    const std::map<char, tCells>* expected[3] = {&letters, &asteroids, &nebula};
    const char* const names[3] = {"Open Space", "Asteroid Space", "Nebula Space"};

    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(names[v]);
        const nMapChecks::tGrid& grid = text.fGrids[v];
        EXPECT_EQ(grid.fName, names[v]);
        EXPECT_STREQ(kMapVariantNames[v], names[v]);
        EXPECT_EQ(grid.fRuler, " +____1____2____3____4____5+");
        EXPECT_EQ(grid.fClosing, " +-------------------------+");
        EXPECT_EQ(grid.fNumbers, "      1    2    3    4    5");
        EXPECT_TRUE(grid.fBordered);
        // Fatal, because the row loop indexes 25 rows.
        ASSERT_EQ(grid.fRows.size(), 25u);
        for (int r = 0; r < 25; ++r) {
            EXPECT_EQ(grid.fRows[r].size(), 25u) << "row " << r + 1;
            // Every fifth row carries a digit and the rest a space: r = 4 expects "1", r = 24
            // expects "5", and r = 5 expects " ".
            EXPECT_EQ(grid.fRowLabels[r], (r + 1) % 5 == 0 ? std::to_string((r + 1) / 5) : " ")
                << "row " << r + 1;
        }
        // Compares the whole map of characters, so a stray extra character fails as surely as a
        // missing one. The cell lists are vectors, so their order counts as well: they are written
        // row by row, then by column.
        EXPECT_EQ(grid.mCells(), *expected[v]);
    }
}

}  // namespace
