// The stargate assault's texts, maps and description as the mission's tables give them: 50 texts,
// eight 25 x 25 maps with the start letters at their cells, the spec record, the seven team specs
// with their strengths, the catalogue letters, the location masks and the relation matrix.
#include "DescribeChecks.h"
#include "MapChecks.h"
#include "ShipyardTextChecks.h"
#include "TextChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using tCells = std::vector<std::pair<int, int>>;
using nMissionTest::tExpectedTeamSpec;
using nMissionTest::tExpectedWindow;
using Vortex01Describe = nMissionTest::tDescribeTest;

// Short texts are compared word for word, while the opening logs are checked for their
// placeholders, race names and key phrases, so their other wording can change freely.
TEST(Vortex01Texts, FiftyTextsWithTheShortOnesWordForWord)
{
    // Fatal on purpose: the checks below index the table up to 49, and a shorter table would be
    // read past its end.
    ASSERT_EQ(kMissionTextCount, 50);
    // Indexes 29 to 33 and 35 to 46 are left out here because the table takes them from the shared
    // shipyard macros.
    const struct {
        int fIndex;
        const char* fText;
    } exact[] = {
        {0, "Vortex01"},
        {1, "Stargate Assault"},
        {2, "Stargate Assault"},
        {3, "Neutralize the enemy base to eliminate the stargate.\n\nDismissed.\n\n"},
        {24, "Job well done. The enemy base has been destroyed, the stargate has now collapsed.\n\nVortex01"},
        {25, "Unfortunately, you were unsuccessful in your attempt to destroy the base, the stargate is "
             "lost.\n\nVortex01"},
        {26, "Congratulations. You successfully defended the base - we retain control of the "
             "stargate.\n\nVortex01"},
        {27, "Unfortunately, the enemy got the best of the base, the stargate is lost.\nVortex01"},
        {28, " "},
        {34, "Mission ended\n\n"},
        {47, "Starbase destroyed.\n\n"},
        {48, "Starbase captured.\n\n"},
        {49, "Starbase disengaged.\n\n"},
    };
    for (const auto& text : exact) {
        EXPECT_STREQ(kMissionTexts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
    mExpectShipyardTexts(kMissionTexts, kMissionTextCount);
    EXPECT_TRUE(nTextChecks::mStartsWith(kMissionTexts[6], "[PLAYER_NAME]: [PLAYER_RANK]'s log"));
    EXPECT_EQ(nTextChecks::mPlaceholders(kMissionTexts[6]).count("[TEAM4_RACE]"), 1u);
    // The position is the race index: race 2, Sorelian, has its attack log at 7 + 2 = 9 and its
    // defence log at 16 + 2 = 18.
    const char* const races[8] = {"Velmari", "Trevask", "Sorelian", "Pardan",
                                  "Ketrel",  "Thessk",  "QSV",      "Vuldran"};
    for (int race = 0; race < 8; ++race) {
        const std::set<std::string> attack = nTextChecks::mPlaceholders(kMissionTexts[7 + race]);
        // The placeholders are a set, so each count is 0 or 1, and the sum is 1 only when a log
        // uses exactly one of the two forms. Text 9 has just the plural, giving 0 + 1; a log with
        // both would give 2 and fail.
        EXPECT_EQ(attack.count("[TEAM4_RACE]") + attack.count("[TEAM4_RACE_PLURAL]"), 1u) << "race " << race;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[7 + race], races[race])) << "race " << race;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[16 + race], races[race])) << "race " << race;
    }
    // Each log names its race's command or state as the game knows them.
    const std::initializer_list<nTextChecks::tTextPhrase> says = {
        {7, "Velmari command orders"},         {8, "Trevask intelligence places"},
        {9, "For the Sorelian Empire!"},       {10, "The Pardan hunt the base"},
        {11, "Ketrel command has authorised"}, {12, "The Thessk close on"},
        {14, "The Vuldrans will not suffer"},  {16, "Velmari command has entrusted"},
        {17, "the Trevask keep the gate"},     {18, "The Sorelian Empire's gate"},
        {19, "Pardan hands built this base"},  {20, "Ketrel command asks us"},
        {21, "The Thessk guard their gate"},   {23, "The Vuldrans hold this gate"},
    };
    // A result of -1 means that no phrase was amiss; otherwise the value points to the failure.
    // Texts 13 and 22, the QSV logs, have no phrase in the list and rely on the race loop above.
    EXPECT_EQ(nTextChecks::mFirstPhraseAmiss(kMissionTexts, says), -1);
    for (int i = 0; i < kMissionTextCount; ++i) {
        EXPECT_TRUE(nTextChecks::mIsPlainText(kMissionTexts[i])) << "text " << i;
        EXPECT_EQ(nTextChecks::mForeignTitle(kMissionTexts[i]), "") << "text " << i;
    }
}

TEST(Vortex01Maps, EightMapsWithTheirLettersAtTheTablesCells)
{
    // 25 is the grid's side, the same size the describe test expects as the width and height of
    // each map variant.
    const nMapChecks::tMapText text = nMapChecks::mReadMapText(kMapTextLines, 25);
    EXPECT_EQ(text.fFirstLine, "Vortex01Mission");
    EXPECT_TRUE(text.fEndsWithTerminator);
    // Both counts are fatal checks because the loop below indexes the grids and the variant names
    // by the same v.
    ASSERT_EQ(text.fGrids.size(), 8u);
    ASSERT_EQ(kMapVariantCount, 8);
    const char* const names[8] = {"Open Space",       "Asteroids", "Sun",           "Blackhole",
                                  "Blackhole planet", "Nebula",    "Nebula planet", "Moon"};
    // Upper-case cells (grid row, column) of G, H, I, S and Z by map.
    const int upper[8][5][2] = {
        {{18, 18}, {18, 19}, {18, 17}, {11, 10}, {11, 11}},
        {{17, 17}, {17, 18}, {18, 16}, {9, 12}, {9, 13}},
        {{17, 17}, {17, 18}, {17, 19}, {11, 3}, {11, 4}},
        {{20, 4}, {20, 5}, {20, 6}, {5, 4}, {5, 5}},
        {{5, 21}, {5, 22}, {5, 23}, {8, 8}, {8, 9}},
        {{15, 19}, {15, 20}, {15, 21}, {11, 10}, {11, 11}},
        {{15, 19}, {15, 20}, {15, 21}, {11, 10}, {11, 11}},
        {{15, 19}, {15, 20}, {15, 21}, {11, 10}, {11, 11}},
    };
    // The scenery each map adds from the default catalogue.
    const std::set<char> scenery[8] = {{},    {'*', '[', ']'}, {']', '('}, {','}, {',', 'B', '9'},
                                       {'?'}, {'&', '8'},      {'@'}};
    for (int v = 0; v < 8; ++v) {
        SCOPED_TRACE(names[v]);
        const nMapChecks::tGrid& grid = text.fGrids[v];
        EXPECT_EQ(grid.fName, names[v]);
        EXPECT_STREQ(kMapVariantNames[v], names[v]);
        EXPECT_EQ(grid.fRuler, " +____1____2____3____4____5+");
        EXPECT_EQ(grid.fClosing, " +-------------------------+");
        EXPECT_EQ(grid.fNumbers, "      1    2    3    4    5");
        ASSERT_EQ(grid.fRows.size(), 25u);
        // The map is a copy that is not const, since operator[] adds an empty list for an absent
        // letter. A missing letter therefore fails its comparison instead of crashing.
        std::map<char, tCells> cells = grid.mCells();
        const char letters[5] = {'G', 'H', 'I', 'S', 'Z'};
        for (int l = 0; l < 5; ++l) {
            EXPECT_EQ(cells[letters[l]], (tCells{{upper[v][l][0], upper[v][l][1]}})) << letters[l];
            // Adding 32 turns an ASCII capital into its small letter, 'G' (71) into 'g' (103).
            // Only the number of small letters is checked here; their cells are checked below for
            // w, x, y and z.
            EXPECT_EQ(cells[static_cast<char>(letters[l] + 32)].size(), 1u) << letters[l];
        }
        // W is the one letter of this group that moves: it stands at (9, 9) on the first five maps
        // and at (8, 8) on Nebula, Nebula planet and Moon.
        EXPECT_EQ(cells['W'], (tCells{v < 5 ? std::make_pair(9, 9) : std::make_pair(8, 8)}));
        EXPECT_EQ(cells['w'], (tCells{{10, 10}}));
        EXPECT_EQ(cells['X'], (tCells{{10, 6}}));
        EXPECT_EQ(cells['x'], (tCells{{11, 7}}));
        EXPECT_EQ(cells['Y'], (tCells{{6, 10}}));
        EXPECT_EQ(cells['y'], (tCells{{7, 11}}));
        EXPECT_EQ(cells['z'], (tCells{{6, 6}}));
        std::set<char> others;
        for (const auto& [glyph, at] : cells) {
            // 'B' is scenery on the Blackhole planet map although it is a letter, so it is let
            // through by name. The lookups above may have added empty entries, but only for other
            // letters, which this test drops. The cast keeps isalpha defined for negative char
            // values.
            if (!std::isalpha(static_cast<unsigned char>(glyph)) || glyph == 'B') {
                others.insert(glyph);
            }
        }
        EXPECT_EQ(others, scenery[v]);
    }
}

TEST_F(Vortex01Describe, SpecRecordTeamSpecsCatalogueAndMasks)
{
    const tMissionSpec& spec = mLoad("Vortex01");
    // The values 1, 288, 33 and {0, 2, 256} repeat kVortex01's spec, and the second text is the
    // short order, number 3.
    nMissionTest::mExpectSpecRecord(spec, {"Vortex01", kMissionTexts[3], 0, 0, 0, 1, 288, 33, {0, 2, 256}});
    // Attack Team 1 has three equal windows with 0 in the last field. The windows built by the
    // lambda below differ in their two factors and carry 1 there.
    const tExpectedWindow absolute = {3, 12, 0, 0x7fff, 0.8f, 1.2f, 0};
    auto windows = [](std::initializer_list<std::pair<float, float>> factors) {
        std::vector<tExpectedWindow> out;
        for (const auto& [low, high] : factors) {
            out.push_back({3, 12, 0, 0x7fff, low, high, 1});
        }
        return out;
    };
    const char* const attack = kMissionTexts[4];
    const char* const defend = kMissionTexts[5];
    // The rows are written out again because the mission's own table is private to its source
    // file. A change to a team spec or to kWindows has to be made here too. The starbase team has
    // a single window, 16 to 16, where the others have three.
    const tExpectedTeamSpec rows[7] = {
        {"Attack Team 1",
         1.0f,
         1,
         2,
         0.0f,
         0xffff,
         0x60000,
         0,
         "Stargate Assault",
         attack,
         {absolute, absolute, absolute}},
        {"Attack Team 2", 1.0f, 1, 1, 1.0f, 0xffff, 0x40000, 0, "Stargate Assault", attack,
         windows({{0.6f, 1.25f}, {0.65f, 1.22f}, {0.625f, 1.19f}})},
        {"Attack Team 3", 1.0f, 1, 1, 1.0f, 0xffff, 0x40000, 0, "Stargate Assault", attack,
         windows({{0.675f, 1.16f}, {0.65f, 1.13f}, {0.625f, 1.1f}})},
        {"Defend Team 1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 1, "Stargate Assault", defend,
         windows({{0.625f, 1.14f}, {0.65f, 1.16f}, {0.675f, 1.18f}})},
        {"Defend Team 2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 1, "Stargate Assault", defend,
         windows({{0.675f, 1.2f}, {0.7f, 1.22f}, {0.725f, 1.24f}})},
        {"Defend Team 3", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 1, "Stargate Assault", defend,
         windows({{0.575f, 1.08f}, {0.6f, 1.1f}, {0.625f, 1.12f}})},
        {"Starbase Team",
         1.0f,
         1,
         1,
         1.0f,
         0xffff,
         0x20000,
         1,
         "Stargate Assault",
         defend,
         {{16, 16, 0, 0x7fff, 0.8f, 1.2f, 0}}},
    };
    // The count has to hold before the loop dereferences the seven spec pointers.
    ASSERT_EQ(spec.fTeamSpecCount, 7);
    for (std::int32_t t = 0; t < 7; ++t) {
        nMissionTest::mExpectTeamSpec(*spec.fTeamSpecs[t], t, rows[t]);
    }
    const std::pair<char, std::int32_t> letters[] = {{'G', 16}, {'H', 16}, {'I', 16}, {'W', 14},
                                                     {'X', 14}, {'Y', 14}, {'Z', 12}};
    // Only the letters the mission's table sets are looked up, so further catalogue entries do not
    // fail the test. A missing letter ends the test before its null pointer is read.
    for (const auto& [letter, value] : letters) {
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
    // Every letter and scenery cell is an object: 16 letters, and 12, 5, 1, 3, 1, 2 and 1 scenery.
    const std::size_t objects[8] = {16, 28, 21, 17, 19, 17, 18, 17};
    // The rows repeat the table in mGetLocationMask in the same variant order, with the third mask
    // 1 throughout.
    const std::int32_t masks[8][3] = {{63, 0, 1},        {4032, 0, 1},        {4032, 4095, 1},
                                      {33554432, 0, 1},  {33554432, 4095, 1}, {258048, 0, 1},
                                      {258048, 4095, 1}, {63, 4095, 1}};
    ASSERT_EQ(spec.fMapVariants.size(), 8u);
    ASSERT_EQ(spec.fLocationMasks.size(), 8u);
    for (std::size_t v = 0; v < 8; ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        EXPECT_EQ(spec.fMapVariants[v].fWidth, 25);
        EXPECT_EQ(spec.fMapVariants[v].fHeight, 25);
        // The 16 letters are G, H, I, S, W, X, Y and Z, each once as a capital and once small.
        // Asteroids adds 12 scenery cells, giving 28.
        EXPECT_EQ(spec.fMapVariants[v].fObjects.size(), objects[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, masks[v][0]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, masks[v][1]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, masks[v][2]);
    }
}

// This runs a started battle instead of reading the description, because the mission loads its
// relations in mStartMission.
TEST(Vortex01Relations, EachSideAlliedWithinAndAtWarWithTheOther)
{
    nMissionTest::tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Vortex01"));
    std::vector<nMissionTest::tTeamPlan> teams;
    for (std::int32_t t = 0; t < 7; ++t) {
        teams.push_back({t, 1, t == 0, {}});
    }
    battle.mSetUp(teams);
    // The start has to come before the relations are read, and the teams must be set up before it,
    // since the mission skips its own start work without a roster.
    battle.fSession.mStartNow();
    for (std::int32_t a = 0; a < 7; ++a) {
        for (std::int32_t b = 0; b < 7; ++b) {
            // Slots below 3 are the attackers. Teams 1 and 2 are on one side and expect 2; teams 1
            // and 4 are not and expect 6. The starbase team, 6, counts with the defenders, so 6
            // toward 3 is 2. All 49 ordered pairs are checked, which covers both directions and
            // each team toward itself.
            EXPECT_EQ(battle.fSession.mRelation(a, b), (a < 3) == (b < 3) ? 2 : 6) << a << " toward " << b;
        }
    }
}

}  // namespace
