// The training patrol's texts, maps and description as the mission's tables give them: 27 texts,
// twelve 30 x 39 maps with their start letters and scenery, the spec record, the six team specs
// with their strengths, the catalogue letters, the location masks and the relation matrix.
#include "DescribeChecks.h"
#include "MapChecks.h"
#include "TextChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace {

using nMissionTest::tExpectedTeamSpec;
using nMissionTest::tExpectedWindow;
using Drill01Describe = nMissionTest::tDescribeTest;

// Between them the checks cover the whole table: 18 texts are compared word for word, text 2 by
// its opening and one word, and texts 3 to 10 as the opening logs of races 0 to 7.
TEST(Drill01Texts, TwentySevenTextsWithTheShortOnesWordForWord)
{
    // This has to be an assertion, because the checks below index the table up to 26 and would
    // read past the end of a shorter one.
    ASSERT_EQ(kMissionTextCount, 27);
    // The defeat wordings are named once because each stands at two indices, 15 and 20 for the
    // plain defeat, 16 and 21 for the devastating one.
    const char* const defeat = "Defeat - you are lucky this was only a simulation!\n\nDrill01";
    const char* const devastating =
        "Devastating Defeat - you are lucky this was only a simulation!\n\nDrill01";
    // Each row carries its own index, so the gap from 2 to 10 needs no filler rows and a failure
    // names the text directly.
    const struct {
        int fIndex;
        const char* fText;
    } exact[] = {
        {0, "Drill01"},
        {1, ">Combat Training<You are to take part in simulated combat against our allies"},
        {11, "All your ships have been destroyed!\nUse 'T' to view other players..."},
        {12, "Astounding Victory\n\nDrill01"},
        {13, "Victory\n\nDrill01"},
        {14, "Draw\n\nDrill01"},
        {15, defeat},
        {16, devastating},
        {17, "Astounding Victory\n\nDrill01"},
        {18, "Victory\n\nDrill01"},
        {19, "Draw\n\nDrill01"},
        {20, defeat},
        {21, devastating},
        {22, "Forfeit\n\nDrill01"},
        {23, "Training"},
        {24, "Beginning Scan..."},
        {25, "You have died."},
        {26, "Your team has disengaged.\nUse 'T' to view other players..."},
    };
    for (const auto& text : exact) {
        // The string comparison looks at characters, not addresses, so equal wordings may be
        // separate literals.
        EXPECT_STREQ(kMissionTexts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
    EXPECT_TRUE(nTextChecks::mStartsWith(kMissionTexts[2],
                                         ">This is a simulated combat exercise against our allies.<"));
    EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[2], "Dismissed"));
    const char* const races[8] = {"Velmari", "Trevask", "Sorelian", "Pardan",
                                  "Ketrel",  "Thessk",  "QSV",      "Vuldran"};
    for (int race = 0; race < 8; ++race) {
        // Comparing whole sets makes a missing placeholder and an extra one both fail, while a
        // placeholder used twice in one log still passes. Race 4, for example, is read from text
        // 7.
        const std::set<std::string> placeholders = nTextChecks::mPlaceholders(kMissionTexts[3 + race]);
        EXPECT_EQ(placeholders, (std::set<std::string>{"[PLAYER_NAME]", "[STARDATE]"})) << "race " << race;
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[3 + race], races[race])) << "race " << race;
    }
    // Each log is headed in its race's style and names its race's command or state as the game
    // knows them.
    const nTextChecks::tRaceLog logs[8] = {
        {"Captain's Log", "Velmari command has ordered"},
        {"Trevask Training Record", "By order of Trevask command"},
        {"Sorelian Chronicle", "The Sorelian Empire sends us"},
        {"Hunt Log", "The Pardan hunt our allies"},
        {"Ketrel Training Report", "Ketrel command has assigned"},
        {"Thessk Record", "The Thessk send their claws"},
        {"QSV Fleet Log", "QSV fleet command has ordered"},
        {"Captain's Log", "Vuldran command sends us"},
    };
    // The 3 is the index of race 0's log, the same offset the loop above uses, and -1 is the
    // answer when no log is amiss.
    EXPECT_EQ(nTextChecks::mFirstLogAmiss(kMissionTexts, 3, logs), -1);
    // This pass runs over every text, so the logs and the briefing, which are not compared in
    // full, are still held to plain text without another mission's title.
    for (int i = 0; i < kMissionTextCount; ++i) {
        EXPECT_TRUE(nTextChecks::mIsPlainText(kMissionTexts[i])) << "text " << i;
        EXPECT_EQ(nTextChecks::mForeignTitle(kMissionTexts[i]), "") << "text " << i;
    }
}

// The map text is parsed once, then each of the twelve grids is checked for its frame, its start
// letters, the spacing of the letter groups and the exact set of its other glyphs.
TEST(Drill01Maps, TwelveMapsWithTheirStartLettersAndScenery)
{
    const nMapChecks::tMapText text = nMapChecks::mReadMapText(kMapTextLines, 39);
    // The maps are headed Foray03Mission although the texts say Drill01, so every name expected
    // below is built from that heading.
    EXPECT_EQ(text.fFirstLine, "Foray03Mission");
    EXPECT_TRUE(text.fEndsWithTerminator);
    // The loop below indexes the grids and names by 0 to 11, so both counts are asserted first.
    ASSERT_EQ(text.fGrids.size(), 12u);
    ASSERT_EQ(kMapVariantCount, 12);
    // Suffixes, scenery and grids share one index. The first suffix is empty, which makes the
    // first name plain "Foray03Mission Map".
    const char* const suffixes[12] = {"",
                                      " -- Space B",
                                      " -- Planet",
                                      " -- Asteroids",
                                      " -- Asteroids B",
                                      " -- Asteroids Sun",
                                      " -- Nebula",
                                      " -- Nebula B",
                                      " -- Nebula Planet",
                                      " -- BlackHole",
                                      " -- BlackHole B",
                                      " -- BlackHole Moon"};
    const std::set<char> asteroids = {'*', '[', ']', '<', '>'};
    // Each set holds every glyph that is not a letter on that map. The space is listed for the
    // last three maps because the parsed cells hold it as a glyph there.
    const std::set<char> scenery[12] = {{},
                                        {},
                                        {'9'},
                                        asteroids,
                                        asteroids,
                                        {'*', '[', ']', '<', '>', '('},
                                        {'?'},
                                        {'?', ',', '<', '>'},
                                        {'?', '8'},
                                        {',', ' '},
                                        {',', ' ', '<', '>'},
                                        {',', ' ', '@'}};
    for (int v = 0; v < 12; ++v) {
        const std::string name = std::string("Foray03Mission Map") + suffixes[v];
        // The trace puts the map's name on every failure in this pass, since most checks below
        // don't name it themselves.
        SCOPED_TRACE(name);
        const nMapChecks::tGrid& grid = text.fGrids[v];
        EXPECT_EQ(grid.fName, name);
        EXPECT_EQ(kMapVariantNames[v], name);
        EXPECT_EQ(grid.fRuler, " +____1____2____3____4____5____6+");
        EXPECT_EQ(grid.fClosing, " +------------------------------+");
        EXPECT_EQ(grid.fNumbers, "      1    2    3    4    5    6");
        // A wrong row count ends the whole test, not just this pass, because the cell positions
        // used below would mean little on such a grid.
        ASSERT_EQ(grid.fRows.size(), 39u);
        // The cells are kept in a map that can be changed, because the lookups below use the
        // subscript operator, which a const map doesn't offer.
        std::map<char, std::vector<std::pair<int, int>>> cells = grid.mCells();
        // Each letter once, but where a map deviates.
        std::map<char, std::size_t> counts;
        // Fourteen letters start at a count of one, and the branches below change just the maps
        // that differ. G, g, X and x are never changed, and the distance checks rely on that.
        for (char letter : std::string("GHIghiWXYwxyZz")) {
            counts[letter] = 1;
        }
        if (v == 5) {
            counts['I'] = 0;
            counts['i'] = 2;
        } else if (v == 7) {
            counts['h'] = 0;
        } else if (v == 10) {
            counts['W'] = 0;
            counts['Z'] = 2;
            counts['z'] = 0;
        } else if (v == 9 || v == 11) {
            counts['Z'] = 0;
            counts['z'] = 0;
        }
        for (const auto& [letter, count] : counts) {
            // Looking up an absent letter adds an empty entry to the cells. That gives the
            // expected size of 0, and the later glyph pass skips letters, so the extra entry does
            // no harm.
            EXPECT_EQ(cells[letter].size(), count) << letter;
        }
        // A group's letters lie close together, each side's two groups apart.
        for (const std::string group : {"GHI", "ghi", "WXY", "wxy"}) {
            // A letter is also paired with itself, so the two i of map 5 must lie close together
            // too. A letter missing from the map has no cells and adds no checks.
            for (char a : group) {
                for (char b : group) {
                    for (const auto& p : cells[a]) {
                        for (const auto& q : cells[b]) {
                            // Distance is counted in steps along both axes: cells 3 apart one way
                            // and 1 the other give 4 and pass, while 3 and 2 give 5 and fail.
                            EXPECT_LE(std::abs(p.first - q.first) + std::abs(p.second - q.second), 4)
                                << a << b;
                        }
                    }
                }
            }
        }
        // These pairs use letters expected on all twelve maps. I, i, h and W are each missing
        // somewhere, and reading the first cell of a missing letter would throw.
        EXPECT_GT(std::abs(cells['G'].at(0).first - cells['g'].at(0).first), 10);
        EXPECT_GT(std::abs(cells['X'].at(0).first - cells['x'].at(0).first), 10);
        std::set<char> others;
        for (const auto& [glyph, at] : cells) {
            // The cast is needed because passing a negative char to isalpha is undefined.
            if (!std::isalpha(static_cast<unsigned char>(glyph))) {
                others.insert(glyph);
            }
        }
        // Equality works both ways: a stray glyph fails, and so does scenery that has vanished
        // from the map.
        EXPECT_EQ(others, scenery[v]);
    }
}

// Loads the mission through the fixture and compares the spec it fills in, rather than the source
// tables, with values written out here.
TEST_F(Drill01Describe, SpecRecordTeamSpecsCatalogueAndMasks)
{
    const tMissionSpec& spec = mLoad("Drill01");
    nMissionTest::mExpectSpecRecord(spec, {"Drill01", kMissionTexts[1], 0, 0, 60, 4, 288, 64, {0, 1, 2048}});
    EXPECT_EQ(spec.fRange1Low, 0);
    EXPECT_EQ(spec.fRange1High, 32767);
    const tExpectedWindow absolute = {3, 12, 0, 0x7fff, 0.8f, 1.2f, 0};
    const std::vector<tExpectedWindow> fixed = {absolute, absolute, absolute};
    // The three windows differ, so their order counts: the lower factor climbs by 0.025 and the
    // upper by 0.05 from one to the next. Only Attack Team1 uses them.
    const std::vector<tExpectedWindow> relative = {{3, 12, 0, 0x7fff, 0.525f, 1.075f, 1},
                                                   {3, 12, 0, 0x7fff, 0.55f, 1.125f, 1},
                                                   {3, 12, 0, 0x7fff, 0.575f, 1.175f, 1}};
    const char* const briefing = kMissionTexts[2];
    // Row order is team index order, which puts the defenders at 0, 2 and 3 and the attackers at
    // 1, 4 and 5. The relation test below splits the sides the same way.
    const tExpectedTeamSpec rows[6] = {
        {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, -1, "Training", briefing, fixed},
        {"Attack Team1", 1.0f, 1, 3, 1.0f, 0x1ffff, 0x40000, -1, "Training", briefing, relative},
        {"Defend Team2", 1.0f, 1, 1, 0.0f, 0xffff, 0x10000, -1, "Training", briefing, fixed},
        {"Defend Team3", 1.0f, 1, 1, 0.0f, 0xffff, 0x10000, -1, "Training", briefing, fixed},
        {"Attack Team2", 1.0f, 1, 1, 0.0f, 0x1ffff, 0x40000, -1, "Training", briefing, fixed},
        {"Attack Team3", 1.0f, 1, 1, 0.0f, 0xffff, 0x40000, -1, "Training", briefing, fixed},
    };
    // The count is asserted before the loop follows six team pointers.
    ASSERT_EQ(spec.fTeamSpecCount, 6);
    for (std::int32_t t = 0; t < 6; ++t) {
        nMissionTest::mExpectTeamSpec(*spec.fTeamSpecs[t], t, rows[t]);
    }
    for (const auto& [letter, value] : {std::make_pair('G', 16), std::make_pair('W', 14)}) {
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        // The lookup yields a null pointer for an absent letter, so this must stop the test before
        // the value is read.
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
    // The first column repeats 21, 42 and 63 (63 being 21 and 42 combined), moved up six bits for
    // each further group of three: 21 becomes 1344, then 86016, then 5505024. The second column is
    // 4095 on every third variant and 0 elsewhere.
    const std::uint32_t masks[12][2] = {{21, 0},        {42, 0},      {63, 4095},    {1344, 0},
                                        {2688, 0},      {4032, 4095}, {86016, 0},    {172032, 0},
                                        {258048, 4095}, {5505024, 0}, {11010048, 0}, {16515072, 4095}};
    // Both sizes are asserted because the loop reads variants and masks by the same index.
    ASSERT_EQ(spec.fMapVariants.size(), 12u);
    ASSERT_EQ(spec.fLocationMasks.size(), 12u);
    for (std::size_t v = 0; v < 12; ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        EXPECT_EQ(spec.fMapVariants[v].fWidth, 30);
        EXPECT_EQ(spec.fMapVariants[v].fHeight, 39);
        EXPECT_EQ(static_cast<std::uint32_t>(spec.fLocationMasks[v].fMask1), masks[v][0]);
        EXPECT_EQ(static_cast<std::uint32_t>(spec.fLocationMasks[v].fMask2), masks[v][1]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 0);
    }
}

// Starts a battle with all six teams and reads the relation for each of the 36 ordered pairs, so a
// relation set in one direction only would show.
TEST(Drill01Relations, EachSideAlliedWithinAndAtWarWithTheOther)
{
    nMissionTest::tHandBattle battle;
    // Nothing below makes sense without a loaded mission, so a failed load ends the test here.
    ASSERT_TRUE(battle.mLoad("Drill01"));
    std::vector<nMissionTest::tTeamPlan> teams;
    for (std::int32_t t = 0; t < 6; ++t) {
        teams.push_back({t, 1, t == 0, {}});
    }
    battle.mSetUp(teams);
    // The relations are read only after set-up and start, in that order, so they are the ones in
    // force in a running battle.
    battle.fSession.mStartNow();
    const auto attackSide = [](std::int32_t t) { return t == 1 || t == 4 || t == 5; };
    for (std::int32_t a = 0; a < 6; ++a) {
        for (std::int32_t b = 0; b < 6; ++b) {
            // "--" toward itself, "AI" within a side, "WD" toward the other.
            const std::int32_t expected = a == b ? 1 : attackSide(a) == attackSide(b) ? 2 : 6;
            EXPECT_EQ(battle.fSession.mRelation(a, b), expected) << a << " toward " << b;
        }
    }
}

}  // namespace
