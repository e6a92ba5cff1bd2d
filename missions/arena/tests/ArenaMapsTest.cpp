// The arena missions' battle maps against the cells, letters and terrain the missions are given:
// the eighteen free-for-all maps (Duel07, the same in Arena07), their first fifteen without the
// letters G and H (Arena04), the fourteen maps of three start cells a side (Arena05, the same in
// Arena12), the replay's one map, the lone-ship maps (Duel01, Arena10), the monster hunt's
// eighteen (Arena09, the same without the monster's letter in Arena13), the starbase battle's
// five (Arena11), and the defend-and-ambush family's: the ambush skirmish's five (Duel03), the
// lone defender's small map with the same four large ones (Duel02), the carrier escape's one
// (Duel06) and the intruder's (Arena03); the puck game's stadium (Arena02); and the base assault's
// fifteen maps (Arena06) and the team assault's (Arena14), every start of both sides with its
// partner and the starbases.
#include "ArenaData.h"
#include "MapGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using nMapGrid::mExpectLetters;
using nMapGrid::mExpectNames;
using nMapGrid::mFiveNames;
using nMapGrid::mRead;
using nMapGrid::tCell;
using nMapGrid::tCells;
using nMapGrid::tVariant;

// Derives the grid side from the last character of a name: "Nebula - S" gives 15, "Nebula - M"
// gives 25, and every other ending gives 40, not just 'L'. The name must not be empty, since
// back() on an empty string is undefined. Only names with a size suffix belong here; maps such as
// "Short Dash" or "Duel01 Map" state their sizes in their own tests.
int mSize(const std::string& name)
{
    const char size = name.back();
    return size == 'S' ? 15 : size == 'M' ? 25 : 40;
}

// The characters of a grid other than the letters and '.'.
std::set<char> mTerrain(const tVariant& variant)
{
    // Being a set, the result tells which characters occur but not how often or where, so tests
    // that care about either also ask mCounts or mFind.
    std::set<char> terrain;
    for (const auto& [c, count] : variant.mCounts()) {
        // Only G to Z and g to z count as start letters. A to F and a to f therefore stay in the
        // result as terrain, which is how 'A', 'a', 'B' and 'C' reach the expected sets below.
        // Empty cells need no test here because mCounts leaves them out.
        if (!((c >= 'G' && c <= 'Z') || (c >= 'g' && c <= 'z'))) {
            terrain.insert(c);
        }
    }
    return terrain;
}

// The order is that of the variants in the eighteen-map tables, three sizes to a terrain, so the
// tests find the terrain of variant v at index v / 3. Reordering this list would shift every
// expected name.
const std::vector<std::string> kSixTerrains = {"Open Space",    "Planets", "Asteroid Field",
                                               "Asteroid Belt", "Nebula",  "Black Hole"};

// ---- The free-for-all maps ------------------------------------------------------------------------

tCells mFreeForAllStarts(const std::string& name)
{
    // Cells are (column, row) from 1, listed in letter order from G to L and not in reading order,
    // because callers pair index k with the letter 'G' + k. The four maps named here depart from
    // the common cells of their size, so they must be matched by full name before the switch on
    // size.
    if (name == "Asteroid Belt - S")
        return {{4, 7}, {13, 9}, {6, 4}, {11, 4}, {12, 12}, {6, 12}};
    if (name == "Black Hole - S")
        return {{3, 8}, {13, 8}, {6, 4}, {11, 4}, {11, 12}, {6, 12}};
    if (name == "Black Hole - M")
        return {{6, 13}, {20, 13}, {11, 8}, {16, 8}, {16, 18}, {11, 18}};
    if (name == "Black Hole - L")
        return {{14, 20}, {28, 20}, {19, 14}, {24, 14}, {24, 25}, {19, 25}};
    // Every other map shares the cells of its size. "Planets - M", for instance, has size 25 and
    // so G at column 8, row 13 and H at column 18, row 13.
    switch (mSize(name)) {
    case 15: return {{4, 8}, {13, 8}, {6, 5}, {11, 5}, {11, 11}, {6, 11}};
    case 25: return {{8, 13}, {18, 13}, {11, 10}, {16, 10}, {16, 16}, {11, 16}};
    default: return {{16, 20}, {26, 20}, {19, 17}, {24, 17}, {24, 23}, {19, 23}};
    }
}

// Gives the cells of g to l in letter order, which depend on the size alone. They are not exact
// mirror images: at size 25, j stands in column 17 of the last row while k stands in column 16 of
// the first. The full six are returned for "Planets - S" too, so each caller has to cut that map
// down to g and h itself.
tCells mFreeForAllEdges(const std::string& name)
{
    switch (mSize(name)) {
    case 15: return {{15, 8}, {1, 8}, {6, 15}, {11, 15}, {11, 1}, {6, 1}};
    case 25: return {{25, 13}, {1, 13}, {11, 25}, {17, 25}, {16, 1}, {11, 1}};
    default: return {{40, 20}, {1, 20}, {19, 40}, {25, 40}, {25, 1}, {18, 1}};
    }
}

std::set<char> mFreeForAllTerrain(const std::string& name)
{
    // Drops the four characters of the size suffix: "Planets - S" has 11 characters, so the first
    // 7 remain and give "Planets". The size is read separately because planets, belts and black
    // holes use different characters from one size to another.
    const std::string terrain = name.substr(0, name.size() - 4);
    const char size = name.back();
    if (terrain == "Planets")
        return size == 'S'   ? std::set<char>{'1'}
               : size == 'M' ? std::set<char>{'3', '8'}
                             : std::set<char>{'8', '9', '('};
    if (terrain == "Asteroid Field")
        return {'*', 'A', 'a'};
    if (terrain == "Asteroid Belt")
        return size == 'S' ? std::set<char>{'*', '['} : std::set<char>{'*', '[', ']'};
    if (terrain == "Nebula")
        return {'&'};
    if (terrain == "Black Hole")
        return {size == 'S' ? ':' : ','};
    // "Open Space" ends up here. The empty set is a real expectation: it makes the comparison with
    // mTerrain fail if any terrain character stands on the map.
    return {};
}

TEST(ArenaMaps, TheEighteenFreeForAllMapsHoldTheirStartsEdgesAndTerrain)
{
    const std::vector<tVariant> variants = mRead(nDuel07::kMapTextLines, "Duel07");
    // The count has to be fatal, because the loop below indexes eighteen variants and a non-fatal
    // check would let it run past the end of a shorter vector.
    ASSERT_EQ(variants.size(), 18u);
    ASSERT_EQ(nDuel07::kMapVariantCount, 18);
    for (int v = 0; v < 18; ++v) {
        const tVariant& variant = variants[v];
        // Builds the expected name from the index alone. For v = 16, 16 / 3 = 5 picks "Black Hole"
        // and 16 % 3 = 1 picks 'M', giving "Black Hole - M". The std::string has to come first so
        // that each + appends text instead of adding to a pointer.
        const std::string name = kSixTerrains[v / 3] + " - " + "SML"[v % 3];
        EXPECT_EQ(variant.fName, name);
        EXPECT_EQ(nDuel07::kMapVariantNames[v], name);
        EXPECT_EQ(variant.fSize, mSize(name)) << name;
        mExpectLetters(variant, 'G', mFreeForAllStarts(name));
        tCells edges = mFreeForAllEdges(name);
        if (name == "Planets - S") {
            edges.resize(2);  // g and h only
        }
        mExpectLetters(variant, 'g', edges);
        // Starts at the first letter without an expected cell, so it depends on the resize above:
        // six edge cells start the search at 'm', while the two of "Planets - S" start it at 'i'.
        // Together with the check before it, this covers all of g to z.
        for (char c = static_cast<char>('g' + edges.size()); c <= 'z'; ++c) {
            EXPECT_TRUE(variant.mFind(c).empty()) << name << " letter " << c;
        }
        // The upper-case starts end at L, so M to Z must be absent. That matters because mTerrain
        // ignores these letters and would not reveal a stray one.
        for (char c = 'M'; c <= 'Z'; ++c) {
            EXPECT_TRUE(variant.mFind(c).empty()) << name << " letter " << c;
        }
        EXPECT_EQ(mTerrain(variant), mFreeForAllTerrain(name)) << name;
    }
    // The objects the maps place at given cells.
    EXPECT_EQ(variants[12].mFind('&'), (tCells{{1, 1}}));
    EXPECT_EQ(variants[13].mFind('&'), (tCells{{1, 1}}));
    EXPECT_EQ(variants[14].mFind('&'), (tCells{{1, 1}}));
    EXPECT_EQ(variants[15].mFind(':'), (tCells{{8, 8}}));
    EXPECT_EQ(variants[16].mFind(','), (tCells{{13, 13}}));
    // The large black hole map has two of these cells. mFind returns them in reading order, so the
    // one in row 18 has to be listed before the one in row 21.
    EXPECT_EQ(variants[17].mFind(','), (tCells{{21, 18}, {21, 21}}));
}

TEST(ArenaMaps, TheShipLadderPlaysOnTheFreeForAllMaps)
{
    const std::vector<tVariant> duel = mRead(nDuel07::kMapTextLines, "Duel07");
    const std::vector<tVariant> ladder = mRead(nArena07::kMapTextLines, "Arena07Mission");
    ASSERT_EQ(ladder.size(), duel.size());
    ASSERT_EQ(nArena07::kMapVariantCount, 18);
    // Whole rows are compared with those of Duel07, so the cells fixed by the test above hold here
    // without being listed again. If a Duel07 map changes, this table must change with it.
    for (std::size_t v = 0; v < duel.size(); ++v) {
        EXPECT_EQ(ladder[v].fName, duel[v].fName);
        EXPECT_EQ(nArena07::kMapVariantNames[v], duel[v].fName);
        EXPECT_EQ(ladder[v].fRows, duel[v].fRows) << duel[v].fName;
    }
}

TEST(ArenaMaps, ThePostsArenaTakesTheFirstFifteenMapsWithoutGAndH)
{
    const std::vector<tVariant> duel = mRead(nDuel07::kMapTextLines, "Duel07");
    const std::vector<tVariant> posts = mRead(nArena04::kMapTextLines, "Arena04");
    ASSERT_EQ(posts.size(), 15u);
    ASSERT_EQ(nArena04::kMapVariantCount, 15);
    // Indices 0 to 14 run through the first five terrains in three sizes each, which leaves out
    // exactly the three black hole maps at 15 to 17.
    for (std::size_t v = 0; v < posts.size(); ++v) {
        const std::string& name = duel[v].fName;
        EXPECT_EQ(posts[v].fName, name);
        EXPECT_EQ(nArena04::kMapVariantNames[v], name);
        // A copy, since the letters are blanked out in it to form the expected grid. Everything
        // else in the row, terrain included, must match the Duel07 map character for character.
        std::vector<std::string> rows = duel[v].fRows;
        for (std::string& row : rows) {
            for (char& c : row) {
                c = (c == 'G' || c == 'H' || c == 'g' || c == 'h') ? '.' : c;
            }
        }
        EXPECT_EQ(posts[v].fRows, rows) << name;
        const int size = mSize(name);
        const tCells starts = name == "Asteroid Belt - S" ? tCells{{6, 4}, {11, 4}, {12, 12}, {6, 12}}
                              : size == 15                ? tCells{{6, 5}, {11, 5}, {11, 11}, {6, 11}}
                              : size == 25                ? tCells{{11, 10}, {16, 10}, {16, 16}, {11, 16}}
                                                          : tCells{{19, 17}, {24, 17}, {24, 23}, {19, 23}};
        mExpectLetters(posts[v], 'I', starts);
    }
    // Index 3 is "Planets - S". Its only lower-case start letters in Duel07 are g and h, and both
    // have been replaced by '.', so not even i remains.
    EXPECT_TRUE(posts[3].mFind('i').empty()) << "Planets - S has no lower-case letter";
}

// ---- The maps of three start cells a side -----------------------------------------------------------

const char* const kTripleMaps[14] = {
    "Open Space - S", "Open Space - M",     "Open Space - L",     "Planets - S",       "Planets - M",
    "Planets - L",    "Asteroid Field - M", "Asteroid Field - L", "Asteroid Belt - L", "Nebula - S",
    "Nebula - M",     "Nebula - L",         "Black Hole - M",     "Black Hole - L"};

// Each list holds twenty cells, as many as there are letters from G to Z: six groups of three
// followed by a last group of two. The order is that of the letters and must not be sorted; at
// size 25 the first group runs through rows 13, 14 and 12 of column 8.
tCells mTripleStarts(const std::string& name)
{
    // The only map whose cells differ from those of its size, so it is matched by name before the
    // switch.
    if (name == "Asteroid Belt - L")
        return {{16, 19}, {16, 20}, {16, 21}, {26, 19}, {26, 20}, {26, 21}, {19, 23},
                {20, 23}, {21, 23}, {20, 16}, {21, 16}, {22, 16}, {27, 24}, {28, 24},
                {29, 24}, {12, 16}, {13, 16}, {14, 16}, {12, 25}, {13, 25}};
    switch (mSize(name)) {
    case 15:
        return {{5, 7}, {5, 8}, {5, 9},   {11, 7},  {11, 8},  {11, 9}, {7, 11}, {8, 11}, {9, 11}, {7, 5},
                {8, 5}, {9, 5}, {12, 12}, {13, 12}, {14, 12}, {2, 2},  {3, 2},  {4, 2},  {3, 14}, {4, 14}};
    case 25:
        return {{8, 13},  {8, 14},  {8, 12}, {17, 12}, {17, 14}, {17, 13}, {11, 16},
                {12, 16}, {13, 16}, {12, 9}, {13, 9},  {14, 9},  {16, 17}, {17, 17},
                {18, 17}, {4, 9},   {5, 9},  {6, 9},   {7, 19},  {8, 19}};
    default:
        return {{16, 20}, {16, 21}, {16, 22}, {26, 20}, {26, 21}, {26, 22}, {20, 24},
                {21, 24}, {22, 24}, {19, 17}, {20, 17}, {21, 17}, {26, 25}, {27, 25},
                {28, 25}, {10, 17}, {11, 17}, {12, 17}, {13, 26}, {14, 26}};
    }
}

// Kept apart from mFreeForAllTerrain because the same terrain names stand for other characters
// here: the asteroid fields have no '*', and the planets are '8' alone except on the large map,
// which also has '7'. Black holes need no size case, as kTripleMaps lists only the medium and
// large ones and both use ','.
std::set<char> mTripleTerrain(const std::string& name)
{
    const std::string terrain = name.substr(0, name.size() - 4);
    if (terrain == "Planets")
        return name.back() == 'L' ? std::set<char>{'7', '8'} : std::set<char>{'8'};
    if (terrain == "Asteroid Field")
        return {'A', 'a'};
    if (terrain == "Asteroid Belt")
        return {'*', '[', ']'};
    if (terrain == "Nebula")
        return {'&'};
    if (terrain == "Black Hole")
        return {','};
    return {};
}

TEST(ArenaMaps, TheTimedBattleMapsHoldThreeStartCellsASide)
{
    // Runs the same checks on both missions' tables. A braced list in a range-for needs elements
    // of one type, and std::make_tuple provides that by storing pointers instead of arrays. The
    // variant count travels as an address and is read through the pointer inside the loop.
    for (const auto& [title, lines, names, count] :
         {std::make_tuple("Arena05", nArena05::kMapTextLines, nArena05::kMapVariantNames,
                          &nArena05::kMapVariantCount),
          std::make_tuple("Arena12", nArena12::kMapTextLines, nArena12::kMapVariantNames,
                          &nArena12::kMapVariantCount)}) {
        SCOPED_TRACE(title);
        const std::vector<tVariant> variants = mRead(lines, title);
        // A fatal failure leaves the whole test and not just this pass, so if the first mission's
        // table has the wrong length, the second mission is not checked in that run.
        ASSERT_EQ(variants.size(), 14u);
        ASSERT_EQ(*count, 14);
        for (int v = 0; v < 14; ++v) {
            const tVariant& variant = variants[v];
            EXPECT_EQ(variant.fName, kTripleMaps[v]);
            EXPECT_STREQ(names[v], kTripleMaps[v]);
            EXPECT_EQ(variant.fSize, mSize(kTripleMaps[v]));
            mExpectLetters(variant, 'G', mTripleStarts(kTripleMaps[v]));
            for (char c = 'a'; c <= 'z'; ++c) {
                // The asteroid field maps use 'a' as terrain, so it is left to the mTerrain
                // comparison below. The other lower-case letters, b to z, must be absent: these
                // maps give their sides upper-case letters only.
                if (c != 'a') {
                    EXPECT_TRUE(variant.mFind(c).empty()) << kTripleMaps[v] << " letter " << c;
                }
            }
            EXPECT_EQ(mTerrain(variant), mTripleTerrain(kTripleMaps[v])) << kTripleMaps[v];
            // The set only shows that '&' occurs, so its number is checked here. The guard also
            // ensures that at() finds the key and does not throw on maps without a nebula.
            if (mTerrain(variant).count('&')) {
                EXPECT_EQ(variant.mCounts().at('&'), 1) << kTripleMaps[v];
            }
        }
    }
}

// ---- The two-team missions' maps -------------------------------------------------------------------

TEST(ArenaMaps, TheLoneShipSkirmishHasOneRingedMapWithABowlOpeningUpward)
{
    const std::vector<tVariant> variants = mRead(nDuel01::kMapTextLines, "Duel01");
    ASSERT_EQ(variants.size(), 1u);
    ASSERT_EQ(nDuel01::kMapVariantCount, 1);
    EXPECT_STREQ(nDuel01::kMapVariantNames[0], "Duel01 Map");
    const tVariant& map = variants[0];
    EXPECT_EQ(map.fName, "Duel01 Map");
    // Both dimensions are fatal checks because mAt indexes the rows directly, without a bounds
    // check, and the loops below reach column and row 40.
    ASSERT_EQ(map.fSize, 40);
    ASSERT_EQ(map.fHeight, 40);
    // The letters and the cells are parallel lists: index 0 is G at column 20, row 20, and index 1
    // is g just above it in row 19. Each expected value is a vector of one cell, so a letter that
    // stands on the map twice fails as well.
    const std::string letters = "GgHhIiJjKkLl";
    const tCells cells = {{20, 20}, {20, 19}, {20, 12}, {20, 13}, {30, 25}, {29, 24},
                          {7, 17},  {8, 18},  {33, 17}, {32, 18}, {10, 25}, {11, 24}};
    for (std::size_t k = 0; k < letters.size(); ++k) {
        EXPECT_EQ(map.mFind(letters[k]), tCells{cells[k]}) << "letter " << letters[k];
    }
    // The ring one cell inside the edge, and nothing on the edge itself.
    for (int k = 1; k <= 40; ++k) {
        const bool edge = k == 1 || k == 40;
        EXPECT_EQ(map.mAt(k, 1), '.');
        EXPECT_EQ(map.mAt(1, k), '.');
        EXPECT_EQ(map.mAt(k, 40), '.');
        EXPECT_EQ(map.mAt(40, k), '.');
        // The ring runs from 2 to 39. At k = 1 and k = 40 the cells in row 2, row 39, column 2 and
        // column 39 lie on the outer edge, which has just been required to be '.', so they must be
        // skipped.
        if (!edge) {
            EXPECT_EQ(map.mAt(k, 2), '[') << k;
            EXPECT_EQ(map.mAt(k, 39), '[') << k;
            EXPECT_EQ(map.mAt(2, k), '[') << k;
            EXPECT_EQ(map.mAt(39, k), '[') << k;
        }
    }
    // The bowl: its obstacles lie in rows 14 to 24 and close the lone ship in but from above.
    EXPECT_EQ(mTerrain(map), (std::set<char>{'[', '<', ']', '>'}));
    // '[' is left out because the ring uses it in rows 2 to 39, far outside the rows of the bowl.
    for (char c : {'<', ']', '>'}) {
        for (const tCell& cell : map.mFind(c)) {
            EXPECT_TRUE(cell.second >= 14 && cell.second <= 24) << c;
        }
    }
    // Walks along one row from the given column, start cell included, and reports whether a bowl
    // obstacle comes up before the ring. From column 20 a step of -1 looks at columns 20 down to
    // 3, and a step of 1 at columns 20 up to 38. The step must not be 0, or the walk would never
    // end on an empty cell.
    const auto closed = [&](int column, int row, int step) {
        for (int c = column; c > 2 && c < 39; c += step) {
            if (std::string("<]>").find(map.mAt(c, row)) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Column 20 is the lone ship's, so every row from 14 to 23 needs an obstacle to its left and
    // to its right. Row 24, the last the bowl may use, is left to the search for the bottom.
    for (int row = 14; row <= 23; ++row) {
        EXPECT_TRUE(closed(20, row, -1) && closed(20, row, 1))
            << "the bowl is closed on both sides in row " << row;
    }
    // One obstacle anywhere in column 20 from row 21 to row 24 is enough. The exact row of the
    // bottom is left free, so the bowl's curve can change without breaking the test.
    bool bottom = false;
    for (int row = 21; row <= 24; ++row) {
        bottom = bottom || std::string("<]>").find(map.mAt(20, row)) != std::string::npos;
    }
    EXPECT_TRUE(bottom) << "the bowl has a bottom below the lone ship";
    // The other half of the bowl's shape: from the row above G, which stands in row 20, up to row
    // 3 just inside the ring, column 20 must hold no bowl obstacle.
    for (int row = 3; row <= 19; ++row) {
        EXPECT_EQ(std::string("<]>").find(map.mAt(20, row)), std::string::npos) << "open upward, row " << row;
    }
}

// The lone-ship battle: the free-for-all cells with the lone ship's M and m in the middle, and the
// moves and terrain of its own maps.
TEST(ArenaMaps, TheLoneShipBattleMapsPutTheLoneShipAmongTheFleet)
{
    // The table of this mission opens with "Arena07Lite" and not with the mission's own name, so
    // that is the title to pass.
    const std::vector<tVariant> variants = mRead(nArena10::kMapTextLines, "Arena07Lite");
    ASSERT_EQ(variants.size(), 18u);
    ASSERT_EQ(nArena10::kMapVariantCount, 18);
    // Only the letters that leave their usual cells are listed. On "Black Hole - S", for example,
    // the usual cell of m at size 15 is column 8, row 8, where this map has its black hole, so M
    // and m both stand one column further right.
    const std::map<std::string, std::map<char, tCell>> moved = {
        {"Planets - S", {{'M', {11, 9}}, {'m', {10, 9}}}},
        {"Asteroid Field - S", {{'M', {8, 9}}, {'m', {8, 10}}}},
        {"Asteroid Belt - S", {{'M', {10, 9}}, {'m', {9, 9}}}},
        {"Asteroid Belt - M", {{'G', {9, 13}}}},
        {"Asteroid Belt - L", {{'G', {17, 20}}}},
        {"Black Hole - S", {{'M', {10, 8}}, {'m', {9, 8}}}},
        {"Black Hole - M", {{'M', {15, 13}}, {'m', {14, 13}}}},
        {"Black Hole - L", {{'M', {23, 20}}, {'m', {22, 20}}}},
    };
    for (int v = 0; v < 18; ++v) {
        const tVariant& variant = variants[v];
        const std::string name = kSixTerrains[v / 3] + " - " + "SML"[v % 3];
        EXPECT_EQ(variant.fName, name);
        EXPECT_STREQ(nArena10::kMapVariantNames[v], name.c_str());
        EXPECT_EQ(variant.fSize, mSize(name)) << name;
        EXPECT_EQ(variant.fHeight, mSize(name)) << name;
        std::map<char, tCell> letters;
        const tCells starts = mFreeForAllStarts(name);
        const tCells edges = mFreeForAllEdges(name);
        for (int k = 0; k < 6; ++k) {
            letters[static_cast<char>('G' + k)] = starts[k];
            // The edge list has six cells for every map, but "Planets - S" carries only g and h,
            // so indices 2 to 5 are passed over there and i to l are expected to be absent.
            if (name != "Planets - S" || k < 2) {
                letters[static_cast<char>('g' + k)] = edges[k];
            }
        }
        const int size = mSize(name);
        letters['M'] = size == 15 ? tCell{9, 8} : size == 25 ? tCell{14, 13} : tCell{22, 20};
        letters['m'] = size == 15 ? tCell{8, 8} : size == 25 ? tCell{13, 13} : tCell{21, 20};
        // Has to come after the common cells are filled in, because each entry replaces one of
        // them. On "Asteroid Belt - M", G goes from column 8, row 13 to column 9, row 13, while
        // the other letters stay.
        if (moved.count(name)) {
            for (const auto& [letter, cell] : moved.at(name)) {
                letters[letter] = cell;
            }
        }
        for (char c = 'G'; c <= 'z'; ++c) {
            // Between 'Z' and 'g' lie a few punctuation characters, '[' and ']' among them, and a
            // to f. These are terrain here or nothing at all, so they are not tested as letters.
            if (c > 'Z' && c < 'g') {
                continue;
            }
            // A letter without an entry is expected nowhere, and one with an entry exactly once.
            // Asking count first keeps operator[] from adding a default cell for letters that
            // should be absent.
            const tCells expected = letters.count(c) ? tCells{letters[c]} : tCells{};
            EXPECT_EQ(variant.mFind(c), expected) << name << " letter " << c;
        }
        const std::string terrain = name.substr(0, name.size() - 4);
        const std::set<char> found = mTerrain(variant);
        // Planets and black holes match no branch of this chain; their objects are looked up by
        // index after the loop. For asteroids the chain only demands that some are present and
        // that they are of known kinds, since the mix differs from map to map.
        if (terrain == "Open Space") {
            EXPECT_TRUE(found.empty()) << name;
        } else if (terrain == "Nebula") {
            EXPECT_EQ(found, std::set<char>{'&'}) << name;
        } else if (terrain == "Asteroid Field" || terrain == "Asteroid Belt") {
            EXPECT_FALSE(found.empty()) << name;
            for (char c : found) {
                EXPECT_NE(std::string("Aa*[]").find(c), std::string::npos) << name << " holds " << c;
            }
        }
    }
    // Indices 3, 4 and 5 are the planet maps in the order S, M, L. Each one gets its planets'
    // cells checked first and then the full set, so that no further kind of object can slip in.
    EXPECT_EQ(variants[3].mFind('1'), (tCells{{7, 7}}));
    EXPECT_EQ(mTerrain(variants[3]), std::set<char>{'1'});
    EXPECT_EQ(variants[4].mFind('3'), (tCells{{8, 6}}));
    EXPECT_EQ(variants[4].mFind('8'), (tCells{{16, 20}}));
    EXPECT_EQ(mTerrain(variants[4]), (std::set<char>{'3', '8'}));
    EXPECT_EQ(variants[5].mFind('8'), (tCells{{9, 31}}));
    EXPECT_EQ(variants[5].mFind('9'), (tCells{{35, 36}}));
    EXPECT_EQ(mTerrain(variants[5]), (std::set<char>{'8', '9'}));
    EXPECT_EQ(variants[15].mFind(':'), (tCells{{8, 8}}));
    // Between them, the asteroid maps hold every kind of the mission's obstacles.
    std::set<char> asteroids;
    // Indices 6 to 11 are the three asteroid fields and the three belts. A single map may lack
    // some of the five characters, but the union of all six must contain each of them.
    for (int v = 6; v < 12; ++v) {
        const std::set<char> found = mTerrain(variants[v]);
        asteroids.insert(found.begin(), found.end());
    }
    EXPECT_EQ(asteroids, (std::set<char>{'A', 'a', '*', '[', ']'}));
}

// The monster hunt's start cells by size, the same on every terrain of that size.
std::map<char, tCell> mHuntLetters(char size)
{
    // At size 40 the lower-case cells all touch M: g is in column 19 and M in column 20 of row 20,
    // although G is far off in column 5. At the two smaller sizes each lower-case cell is instead
    // one step from its upper-case partner towards the middle. Any size other than 'L' and 'M'
    // gets the cells of the 15 by 15 grid.
    if (size == 'L')
        return {{'G', {5, 20}},  {'g', {19, 20}}, {'H', {35, 20}}, {'h', {21, 20}}, {'I', {10, 15}},
                {'i', {19, 19}}, {'J', {30, 25}}, {'j', {21, 21}}, {'K', {10, 25}}, {'k', {19, 21}},
                {'L', {30, 15}}, {'l', {21, 19}}, {'M', {20, 20}}};
    if (size == 'M')
        return {{'G', {5, 13}},  {'g', {6, 13}},  {'H', {21, 13}}, {'h', {20, 13}}, {'I', {10, 10}},
                {'i', {11, 11}}, {'J', {16, 16}}, {'j', {15, 15}}, {'K', {10, 16}}, {'k', {11, 15}},
                {'L', {16, 10}}, {'l', {15, 11}}, {'M', {13, 13}}};
    return {{'G', {5, 8}},  {'g', {6, 8}},  {'H', {11, 8}}, {'h', {10, 8}}, {'I', {6, 7}},
            {'i', {7, 7}},  {'J', {10, 9}}, {'j', {9, 9}},  {'K', {6, 9}},  {'k', {7, 9}},
            {'L', {10, 7}}, {'l', {9, 7}},  {'M', {8, 8}}};
}

TEST(ArenaMaps, TheMonsterHuntMapsSurroundTheMonsterWithTheHumanTeams)
{
    const std::vector<tVariant> variants = mRead(nArena09::kMapTextLines, "Arena09");
    ASSERT_EQ(variants.size(), 18u);
    ASSERT_EQ(nArena09::kMapVariantCount, 18);
    // On the black hole maps the hole takes the middle cell, so M stands above it in the cell
    // given here for each size.
    const std::map<char, tCell> offCentre = {{'L', {20, 16}}, {'M', {13, 9}}, {'S', {8, 5}}};
    const std::map<std::string, std::map<char, tCells>> planets = {
        {"Planets - L", {{'7', {{20, 15}}}, {'9', {{20, 25}}}}},
        {"Planets - M", {{'3', {{5, 4}}}, {'0', {{21, 23}}}}},
        {"Planets - S", {{'3', {{4, 13}}}, {'8', {{12, 13}}}}},
    };
    for (int v = 0; v < 18; ++v) {
        const tVariant& variant = variants[v];
        // This table lists its sizes from large to small, unlike the free-for-all tables. Index 3
        // is therefore "Planets - L" and index 5 "Planets - S".
        const char size = "LMS"[v % 3];
        const std::string terrain = kSixTerrains[v / 3];
        const std::string name = terrain + " - " + size;
        EXPECT_EQ(variant.fName, name);
        EXPECT_STREQ(nArena09::kMapVariantNames[v], name.c_str());
        EXPECT_EQ(variant.fSize, mSize(name)) << name;
        EXPECT_EQ(variant.fHeight, mSize(name)) << name;
        std::map<char, tCell> letters = mHuntLetters(size);
        // A copy taken before M is moved. The black hole branch overwrites letters['M'] and still
        // needs the old cell, because that is where 'B' must stand.
        const tCell centre = letters['M'];
        if (terrain == "Black Hole") {
            letters['M'] = offCentre.at(size);
            EXPECT_EQ(variant.mFind('B'), tCells{centre}) << name;
        }
        for (char c = 'G'; c <= 'z'; ++c) {
            if (c > 'Z' && c < 'g') {
                continue;
            }
            const tCells expected = letters.count(c) ? tCells{letters[c]} : tCells{};
            EXPECT_EQ(variant.mFind(c), expected) << name << " letter " << c;
        }
        // Stays empty for "Open Space", so the final comparison requires those maps to have no
        // terrain. The asteroid branch expects all three characters on each of its maps, fields
        // and belts alike.
        std::set<char> expected;
        if (terrain == "Planets") {
            for (const auto& [digit, cells] : planets.at(name)) {
                EXPECT_EQ(variant.mFind(digit), cells) << name << " planet " << digit;
                expected.insert(digit);
            }
        } else if (terrain == "Asteroid Field" || terrain == "Asteroid Belt") {
            expected = {'[', ']', '*'};
        } else if (terrain == "Nebula") {
            expected = {'&'};
            EXPECT_EQ(variant.mFind('&'), (tCells{{2, 2}})) << name;
        } else if (terrain == "Black Hole") {
            expected = {'B'};
        }
        EXPECT_EQ(mTerrain(variant), expected) << name;
    }
}

// The monster battle plays the monster hunt's maps under its own first line, without the letter M.
TEST(ArenaMaps, TheMonsterBattleTakesTheHuntMapsWithoutTheMonster)
{
    const std::vector<tVariant> hunt = mRead(nArena09::kMapTextLines, "Arena09");
    const std::vector<tVariant> battle = mRead(nArena13::kMapTextLines, "Arena13");
    ASSERT_EQ(battle.size(), hunt.size());
    ASSERT_EQ(nArena13::kMapVariantCount, 18);
    for (std::size_t v = 0; v < hunt.size(); ++v) {
        // Only the rows lose their M. The names keep it, as "Nebula - M" does, where it is the
        // size and not the monster.
        EXPECT_EQ(battle[v].fName, hunt[v].fName) << "the header keeps its M";
        EXPECT_STREQ(nArena13::kMapVariantNames[v], nArena09::kMapVariantNames[v]);
        std::vector<std::string> rows = hunt[v].fRows;
        for (std::string& row : rows) {
            for (char& c : row) {
                c = c == 'M' ? '.' : c;
            }
        }
        EXPECT_EQ(battle[v].fRows, rows) << hunt[v].fName;
        EXPECT_TRUE(battle[v].mFind('M').empty());
    }
}

TEST(ArenaMaps, TheStarbaseBattleMapsAreThirteenWideAroundTheirBlackHoles)
{
    const std::vector<tVariant> variants = mRead(nArena11::kMapTextLines, "Arena11");
    ASSERT_EQ(variants.size(), 5u);
    ASSERT_EQ(nArena11::kMapVariantCount, 5);
    // In this table fRows is the height of the map as a number, unlike tVariant::fRows, which
    // holds the text of the rows. Holes are listed in reading order to match mFind, and starts in
    // letter order from G to L.
    const struct {
        const char* fName;
        int fRows;
        tCells fHoles;
        tCells fStarts;  // G to L
    } maps[] = {
        {"Short Dash", 10, {{7, 2}}, {{6, 9}, {8, 9}, {10, 8}, {4, 8}, {2, 7}, {12, 7}}},
        {"Medium Dash", 15, {{7, 2}}, {{6, 14}, {8, 14}, {10, 13}, {4, 13}, {2, 12}, {12, 12}}},
        {"Long Dash", 20, {{7, 2}}, {{6, 19}, {8, 19}, {10, 18}, {4, 18}, {2, 17}, {12, 17}}},
        {"Inner Circle", 13, {{7, 7}}, {{3, 3}, {11, 11}, {12, 7}, {2, 7}, {3, 11}, {11, 3}}},
        {"Outer Circle",
         13,
         {{2, 2}, {12, 2}, {2, 12}, {12, 12}},
         {{6, 6}, {8, 8}, {9, 7}, {5, 7}, {6, 8}, {8, 6}}},
    };
    for (std::size_t v = 0; v < 5; ++v) {
        const tVariant& variant = variants[v];
        EXPECT_EQ(variant.fName, maps[v].fName);
        EXPECT_STREQ(nArena11::kMapVariantNames[v], maps[v].fName);
        EXPECT_EQ(variant.fSize, 13) << maps[v].fName;
        EXPECT_EQ(variant.fHeight, maps[v].fRows) << maps[v].fName;
        EXPECT_EQ(variant.mFind(':'), maps[v].fHoles) << maps[v].fName;
        // Collects the expected number of every character while the cells are checked. "Outer
        // Circle" ends up with four ':' and one each of G to L. Comparing the complete maps at the
        // end then rules out any other character.
        std::map<char, int> counts = {{':', static_cast<int>(maps[v].fHoles.size())}};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(variant.mFind(static_cast<char>('G' + k)), tCells{maps[v].fStarts[k]}) << maps[v].fName;
            counts[static_cast<char>('G' + k)] = 1;
        }
        EXPECT_EQ(variant.mCounts(), counts)
            << maps[v].fName << " holds nothing else (a blank is an empty cell)";
    }
}

TEST(ArenaMaps, TheReplayHasOneOpenMapWithOneStartSlot)
{
    const std::vector<tVariant> variants = mRead(nRerun01::kMapTextLines, "Rerun01");
    ASSERT_EQ(variants.size(), 1u);
    ASSERT_EQ(nRerun01::kMapVariantCount, 1);
    EXPECT_STREQ(nRerun01::kMapVariantNames[0], "Rerun01 Map");
    EXPECT_EQ(variants[0].fName, "Rerun01 Map");
    EXPECT_EQ(variants[0].fSize, 40);
    // Comparing all counts first shows that the map has one G, one g and no terrain, which leaves
    // the two lookups below only the positions to settle.
    EXPECT_EQ(variants[0].mCounts(), (std::map<char, int>{{'G', 1}, {'g', 1}}));
    EXPECT_EQ(variants[0].mFind('G'), (tCells{{21, 34}}));
    EXPECT_EQ(variants[0].mFind('g'), (tCells{{21, 33}}));
}

// ---- The historical co-operative maps ------------------------------------------------------------

TEST(ArenaMaps, TheCooperativeMapsShareTheirStartsAndAddTheirOwnObjects)
{
    // Names and headers are checked separately because the space after the slashes varies: the
    // first two headers have none and the last two have one, while no name starts with a space.
    // The uneven spacing around '|' belongs to the names and must be kept as it is.
    const char* const names[] = {"Alone Dark |Dorsma |Farreach", "Undeclared War | DeadLands",
                                 "Here Be Dragons", "Ulmarrow Bounties"};
    const char* const headers[] = {"//Alone Dark |Dorsma |Farreach", "//Undeclared War | DeadLands",
                                   "// Here Be Dragons", "// Ulmarrow Bounties"};
    // Every letter of every map, upper case first (cells from 1).
    const std::map<char, tCell> letters = {
        {'G', {13, 20}}, {'H', {11, 20}}, {'I', {15, 20}}, {'J', {9, 20}},  {'K', {17, 20}}, {'g', {13, 19}},
        {'h', {11, 19}}, {'i', {15, 19}}, {'j', {9, 19}},  {'k', {17, 19}}, {'L', {13, 22}}, {'l', {13, 21}},
        {'M', {13, 5}},  {'m', {13, 6}},  {'N', {7, 10}},  {'O', {21, 5}},  {'o', {20, 6}},  {'P', {24, 13}},
        {'Q', {8, 6}},   {'R', {13, 13}}, {'S', {6, 18}},  {'s', {13, 2}},  {'T', {7, 13}},  {'U', {22, 2}},
        {'V', {10, 14}}, {'W', {20, 24}}};
    // Indexed by variant like names and headers. The first map has only the shared letters, the
    // next two add a single object each, and the fourth adds five kinds of obstacle.
    const std::map<char, tCells> terrain[4] = {
        {},
        {{')', {{3, 3}}}},
        {{'&', {{13, 10}}}},
        {{'*', {{18, 3}, {6, 5}, {20, 10}, {3, 16}, {13, 16}, {23, 16}, {4, 22}, {22, 22}, {9, 24}}},
         {'<', {{3, 8}, {18, 14}, {8, 15}, {15, 17}, {15, 24}}},
         {'>', {{4, 2}, {15, 9}, {4, 10}, {13, 11}, {19, 16}, {21, 20}, {6, 22}}},
         {'[', {{4, 6}, {11, 8}, {20, 8}, {4, 12}, {24, 18}, {18, 23}, {5, 24}}},
         {']', {{6, 3}, {11, 10}, {19, 12}, {4, 20}, {24, 24}}}},
    };
    const std::vector<tVariant> variants = mRead(nArena01::kMapTextLines, "Arena01");
    ASSERT_EQ(variants.size(), 4u);
    ASSERT_EQ(nArena01::kMapVariantCount, 4);
    EXPECT_STREQ(nArena01::kMapVariantNames[4], "Arena01");  // the name table ends with the mission
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(names[v]);
        const tVariant& variant = variants[v];
        EXPECT_EQ(variant.fHeader, headers[v]);
        EXPECT_EQ(variant.fName, names[v]);
        EXPECT_STREQ(nArena01::kMapVariantNames[v], names[v]);
        EXPECT_EQ(variant.fSize, 25);
        std::map<char, int> counts;
        for (const auto& [letter, cell] : letters) {
            EXPECT_EQ(variant.mFind(letter), tCells{cell}) << "letter " << letter;
            counts[letter] = 1;
        }
        for (const auto& [c, cells] : terrain[v]) {
            // In reading order: row first.
            tCells sorted = cells;
            // The default order of a pair would compare columns first and put column 4, row 12
            // before column 11, row 8. mFind returns row 8 first, so the pairs are compared with
            // their parts swapped. Thanks to the sort, the cells in the table above may be written
            // in any order.
            std::sort(sorted.begin(), sorted.end(), [](const tCell& a, const tCell& b) {
                return std::make_pair(a.second, a.first) < std::make_pair(b.second, b.first);
            });
            EXPECT_EQ(variant.mFind(c), sorted) << "character " << c;
            counts[c] = static_cast<int>(cells.size());
        }
        EXPECT_EQ(variant.mCounts(), counts);
    }
}

// ---- The defend-and-ambush family -------------------------------------------------------------------

using tLetters = std::map<char, tCells>;

// Every letter at its cells, and nothing else on the map.
void mExpectOnly(const tVariant& variant, const tLetters& letters)
{
    // Works in two steps: every listed character must be at exactly its cells, and the counts made
    // from those lists must equal the map's complete counts. An unlisted character then fails the
    // second check. Each list must be in reading order, as mFind returns it. Despite the type's
    // name, terrain characters can be listed as well.
    std::map<char, int> counts;
    for (const auto& [letter, cells] : letters) {
        EXPECT_EQ(variant.mFind(letter), cells) << variant.fName << " letter " << letter;
        counts[letter] = static_cast<int>(cells.size());
    }
    EXPECT_EQ(variant.mCounts(), counts) << variant.fName << " holds nothing else";
}

TEST(ArenaMaps, TheAmbushSkirmishMapsHoldTheStartAndTheFleetWhereTheMissionSendsThem)
{
    const std::vector<tVariant> variants = mRead(nDuel03::kMapTextLines, "Duel03");
    mExpectNames(variants, nDuel03::kMapVariantNames, nDuel03::kMapVariantCount, mFiveNames("Nightfall Map"));
    // Needed even after mExpectNames: a fatal failure inside a called function leaves only that
    // function, so this test has to stop itself before it indexes the variants.
    ASSERT_EQ(variants.size(), 5u);
    EXPECT_EQ(variants[0].fSize, 10);
    EXPECT_EQ(variants[0].fHeight, 10);
    mExpectOnly(variants[0], {{'G', {{2, 9}}},
                              {'g', {{10, 1}}},
                              {'P', {{4, 7}}},
                              {'Q', {{3, 6}}},
                              {'R', {{4, 6}}},
                              {'S', {{5, 7}}},
                              {'T', {{5, 6}}}});
    // The large maps: the fleet block of nine below G and J, mirrored in lower case at columns 38 to
    // 40, g by the variant, and one terrain each.
    const int gRow[5] = {0, 24, 25, 26, 26};
    // These tables are indexed by variant, and entry 0 is a filler for the small map, which the
    // loop skips by starting at 1. For v = 2 the two arrays put g at column 20, row 25.
    const int gColumn[5] = {0, 20, 20, 21, 21};
    const std::map<char, int> terrainCounts[5] = {
        {}, {{'!', 1}}, {{'A', 8}, {'a', 5}, {'*', 5}, {'(', 1}}, {{'C', 1}}, {{'B', 1}}};
    // Gives cells only for objects that occur once on a map. The scattered 'A', 'a' and '*' of the
    // second large map are checked by number alone.
    const tLetters terrainCells[5] = {
        {}, {{'!', {{11, 26}}}}, {{'(', {{3, 28}}}}, {{'C', {{1, 1}}}}, {{'B', {{11, 20}}}}};
    // The letters are not in alphabetical order, U being in the first row, so the position in this
    // array is what counts. T, at row 1 and column 2, belongs to the cell in column 19 + 2 = 21,
    // row 13 + 1 = 14, and its partner t to column 40 of the same row.
    const char block[3][3] = {{'P', 'Q', 'U'}, {'R', 'S', 'T'}, {'V', 'W', 'X'}};
    for (std::size_t v = 1; v < 5; ++v) {
        const tVariant& map = variants[v];
        SCOPED_TRACE(map.fName);
        EXPECT_EQ(map.fSize, 40);
        EXPECT_EQ(map.fHeight, 30);
        EXPECT_EQ(map.mFind('G'), (tCells{{20, 8}}));
        EXPECT_EQ(map.mFind('J'), (tCells{{21, 8}}));
        EXPECT_EQ(map.mFind('g'), (tCells{{gColumn[v], gRow[v]}}));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const char letter = block[row][column];
                EXPECT_EQ(map.mFind(letter), (tCells{{19 + column, 13 + row}})) << letter;
                EXPECT_EQ(map.mFind(static_cast<char>(letter - 'A' + 'a')), (tCells{{38 + column, 13 + row}}))
                    << letter;
            }
        }
        // The remaining start letters must each occur exactly once, but their cells are not fixed
        // here. G, g and J are absent from the list because their cells are checked above.
        for (char letter : std::string("HIKLMNOhijklmno")) {
            EXPECT_EQ(map.mFind(letter).size(), 1u) << letter;
        }
        std::map<char, int> terrain;
        for (char c : mTerrain(map)) {
            terrain[c] = static_cast<int>(map.mFind(c).size());
        }
        EXPECT_EQ(terrain, terrainCounts[v]);
        for (const auto& [c, cells] : terrainCells[v]) {
            EXPECT_EQ(map.mFind(c), cells) << c;
        }
    }
}

TEST(ArenaMaps, TheLoneDefenderHasItsSmallMapAndTheAmbushLargeOnes)
{
    const std::vector<tVariant> variants = mRead(nDuel02::kMapTextLines, "Duel02");
    mExpectNames(variants, nDuel02::kMapVariantNames, nDuel02::kMapVariantCount, mFiveNames("Ardent Map"));
    ASSERT_EQ(variants.size(), 5u);
    EXPECT_EQ(variants[0].fSize, 24);
    EXPECT_EQ(variants[0].fHeight, 25);
    // Here q and r each have two cells. They are written in reading order, so the one near the top
    // of the map comes before the one in row 25.
    mExpectOnly(variants[0], {{'G', {{12, 11}}},
                              {'P', {{12, 13}}},
                              {'Q', {{11, 14}}},
                              {'R', {{12, 14}}},
                              {'g', {{12, 1}}},
                              {'p', {{12, 2}}},
                              {'q', {{12, 3}, {24, 25}}},
                              {'r', {{12, 4}, {1, 25}}}});
    const std::vector<tVariant> ambush = mRead(nDuel03::kMapTextLines, "Duel03");
    ASSERT_EQ(ambush.size(), 5u);
    // Starts at 1 because the first map of each mission is its own. The four large ones are
    // compared row by row, so the cells checked for Duel03 hold for this mission too.
    for (std::size_t v = 1; v < 5; ++v) {
        EXPECT_EQ(variants[v].fRows, ambush[v].fRows) << variants[v].fName;
    }
}

TEST(ArenaMaps, TheCarrierEscapeAndTheIntruderHaveOneMapOfTheirStartLetters)
{
    const std::vector<tVariant> gauntlet = mRead(nDuel06::kMapTextLines, "Duel06");
    mExpectNames(gauntlet, nDuel06::kMapVariantNames, nDuel06::kMapVariantCount, {"Gauntlet Map"});
    ASSERT_EQ(gauntlet.size(), 1u);
    EXPECT_EQ(gauntlet[0].fSize, 60);
    EXPECT_EQ(gauntlet[0].fHeight, 60);
    mExpectOnly(gauntlet[0], {{'G', {{38, 30}}},
                              {'H', {{38, 31}}},
                              {'I', {{35, 30}}},
                              {'g', {{60, 30}}},
                              {'h', {{60, 31}}},
                              {'i', {{59, 30}}}});

    const std::vector<tVariant> stadium = mRead(nArena02::kMapTextLines, "Arena02");
    mExpectNames(stadium, nArena02::kMapVariantNames, nArena02::kMapVariantCount, {"ZRT2 Stadium"});
    ASSERT_EQ(stadium.size(), 1u);
    EXPECT_EQ(stadium[0].fSize, 18);
    EXPECT_EQ(stadium[0].fHeight, 13);
    // The four corners are blocks of "<": columns 1-4 and 15-18 of rows 1-5 and 9-13.
    tCells corners;
    // Rows on the outside and columns on the inside produce the cells in reading order, which
    // mExpectOnly needs for its comparison with mFind. Ten rows with eight matching columns make
    // 80 cells; rows 6 to 8 have none.
    for (int row = 1; row <= 13; ++row) {
        for (int column = 1; column <= 18; ++column) {
            if ((row <= 5 || row >= 9) && (column <= 4 || column >= 15)) {
                corners.push_back({column, row});
            }
        }
    }
    tLetters puckGame = {{'<', corners},   {'M', {{17, 7}}},  {'Z', {{2, 7}}},
                         {'Q', {{10, 7}}}, {'q', {{10, 6}}},  {'O', {{10, 1}}},
                         {'o', {{10, 2}}}, {'S', {{10, 13}}}, {'s', {{10, 12}}}};
    // Each element is a list with a single cell, ready to be stored in tLetters. The lists of side
    // B are those of side A turned half round the Q cell at column 10, row 7, so column c and row
    // r become 20 - c and 14 - r: column 12, row 4 becomes column 8, row 10.
    const tCells sideA[] = {{{12, 4}}, {{13, 5}}, {{14, 6}}, {{14, 8}}, {{13, 9}}, {{12, 10}}};
    const tCells sideASecond[] = {{{9, 9}}, {{8, 9}}, {{8, 8}}, {{8, 6}}, {{8, 5}}, {{9, 5}}};
    const tCells sideB[] = {{{8, 10}}, {{7, 9}}, {{6, 8}}, {{6, 6}}, {{7, 5}}, {{8, 4}}};
    const tCells sideBSecond[] = {{{11, 5}}, {{12, 5}}, {{12, 6}}, {{12, 8}}, {{12, 9}}, {{11, 9}}};
    // Six letters from each starting point give G to L, g to l, T to Y and t to y. The ranges stop
    // just before M and Z, so the cells entered for those two above are not overwritten.
    for (int k = 0; k < 6; ++k) {
        puckGame[static_cast<char>('G' + k)] = sideA[k];
        puckGame[static_cast<char>('g' + k)] = sideASecond[k];
        puckGame[static_cast<char>('T' + k)] = sideB[k];
        puckGame[static_cast<char>('t' + k)] = sideBSecond[k];
    }
    mExpectOnly(stadium[0], puckGame);

    const std::vector<tVariant> intruder = mRead(nArena03::kMapTextLines, "Arena03");
    mExpectNames(intruder, nArena03::kMapVariantNames, nArena03::kMapVariantCount, {"Intruder Map"});
    ASSERT_EQ(intruder.size(), 1u);
    EXPECT_EQ(intruder[0].fSize, 45);
    EXPECT_EQ(intruder[0].fHeight, 11);
    mExpectOnly(intruder[0], {{'G', {{6, 2}}},
                              {'H', {{2, 2}}},
                              {'I', {{10, 6}}},
                              {'J', {{9, 2}}},
                              {'g', {{5, 10}}},
                              {'h', {{10, 11}}},
                              {'i', {{1, 6}}},
                              {'j', {{1, 9}}},
                              {'T', {{5, 6}}},
                              {'t', {{43, 6}}},
                              {'Z', {{42, 6}}}});
}

}  // namespace

// ---- The film-duel missions ------------------------------------------------------------------------

namespace {

TEST(ArenaMaps, TheFilmDuelMissionsHaveTheirOneMapEach)
{
    // One row for each mission, so a single loop can check them all. fTitle is the first line of
    // the map text and fName the name of its only map; neither needs to resemble fMission, which
    // is used for messages and for picking out Duel04.
    struct tOneMap {
        const char* fMission;
        const char* const* fLines;
        const char* const* fNames;
        const std::int32_t* fCount;
        const char* fTitle;
        const char* fName;
        int fSize, fHeight;
        tLetters fLetters;
    };
    const std::vector<tOneMap> maps = {
        {"Duel04",
         nDuel04::kMapTextLines,
         nDuel04::kMapVariantNames,
         &nDuel04::kMapVariantCount,
         "Tessaly",
         "Tessaly Map",
         40,
         30,
         {{'G', {{21, 15}}}, {'g', {{30, 24}}}, {'R', {{25, 18}}}, {'r', {{3, 18}}}}},
        {"Arena08",
         nArena08::kMapTextLines,
         nArena08::kMapVariantNames,
         &nArena08::kMapVariantCount,
         "Ambush",
         "Ambush Map",
         40,
         30,
         {{'G', {{20, 16}}}, {'g', {{1, 16}}}, {'R', {{25, 16}}}, {'r', {{2, 16}}}, {'&', {{1, 1}}}}},
        {"Duel08",
         nDuel08::kMapTextLines,
         nDuel08::kMapVariantNames,
         &nDuel08::kMapVariantCount,
         "Ambush",
         "Ambush Map",
         40,
         30,
         {{'G', {{20, 16}}}, {'g', {{1, 16}}}, {'R', {{25, 16}}}, {'r', {{2, 16}}}, {'&', {{1, 1}}}}},
        {"Duel05",
         nDuel05::kMapTextLines,
         nDuel05::kMapVariantNames,
         &nDuel05::kMapVariantCount,
         "Wreck",
         "Wreck Map",
         24,
         25,
         {{'G', {{12, 12}}},
          {'g', {{12, 25}}},
          {'H', {{8, 11}}},
          {'I', {{16, 11}}},
          {'J', {{18, 14}}},
          {'K', {{6, 14}}},
          {'L', {{8, 17}}},
          {'M', {{16, 17}}},
          {'P', {{12, 14}}},
          {'p', {{12, 2}}}}},
        {"Duel09",
         nDuel09::kMapTextLines,
         nDuel09::kMapVariantNames,
         &nDuel09::kMapVariantCount,
         "Roses",
         "Roses Map",
         24,
         25,
         {{'G', {{12, 12}}},
          {'g', {{12, 25}}},
          {'H', {{13, 12}}},
          {'I', {{11, 12}}},
          {'P', {{12, 16}}},
          {'p', {{12, 2}}}}},
    };
    for (const tOneMap& map : maps) {
        // The mission must appear in the trace, because Arena08 and Duel08 share their title, map
        // name and cells, and a failure message would otherwise not tell them apart.
        SCOPED_TRACE(map.fMission);
        const std::vector<tVariant> variants = mRead(map.fLines, map.fTitle);
        mExpectNames(variants, map.fNames, *map.fCount, {map.fName});
        ASSERT_EQ(variants.size(), 1u);
        EXPECT_EQ(variants[0].fSize, map.fSize);
        EXPECT_EQ(variants[0].fHeight, map.fHeight);
        // Duel04 cannot go through mExpectOnly, as its letters are listed but its terrain is known
        // only by number. The other missions list everything on their maps, including the '&' of
        // the two "Ambush" maps.
        if (std::string(map.fMission) != "Duel04") {
            mExpectOnly(variants[0], map.fLetters);
            continue;
        }
        // The rebels' map: the letters, and 39 "d", two "A", one "a", one "*" of terrain.
        for (const auto& [letter, cells] : map.fLetters) {
            EXPECT_EQ(variants[0].mFind(letter), cells) << letter;
        }
        // A modifiable copy: each start letter is checked and then removed until only terrain is
        // left to compare. If a letter is absent, operator[] yields 0 and the check reports it
        // without throwing.
        std::map<char, int> counts = variants[0].mCounts();
        for (char letter : {'G', 'g', 'R', 'r'}) {
            EXPECT_EQ(counts[letter], 1) << letter;
            counts.erase(letter);
        }
        EXPECT_EQ(counts, (std::map<char, int>{{'d', 39}, {'A', 2}, {'a', 1}, {'*', 1}}));
    }
}

}  // namespace

// ---- The base-assault maps -------------------------------------------------------------------------

namespace {

// A map's marks written as "X c,r (c,r); Y c,r; * #9": a character at a cell, its lower-case
// partner's cell in brackets, or only how often it stands on the map.
struct tMarks {
    // fCells holds the characters whose positions are known, partners included, and fCounts those
    // known only by number. A character should be in one of them only: mExpectAssaultMaps lets the
    // number of cells replace a count given for the same character.
    tLetters fCells;
    std::map<char, int> fCounts;
};

// Splits the text at the semicolons and reads each entry on its own. "G 5,3 (5,4); * #9" gives G
// at column 5, row 3, g at column 5, row 4, and a count of 9 for '*'. Cells of a repeated
// character are appended in the order written.
tMarks mParseMarks(const std::string& text)
{
    tMarks marks;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        // The last entry may lack its semicolon and then runs to the end of the text. Moving start
        // to end + 1 takes it past the end in that case, which finishes the loop.
        end = end == std::string::npos ? text.size() : end;
        const std::size_t first = text.find_first_not_of(' ', start);
        // After a closing "; " only a blank may remain. find_first_not_of then returns npos, which
        // is not below end, so the entry is empty and is skipped. The same test handles blanks
        // between two semicolons.
        const std::string entry = first < end ? text.substr(first, end - first) : std::string();
        start = end + 1;
        if (entry.empty()) {
            continue;
        }
        const char mark = entry[0];
        int column = 0, row = 0, partnerColumn = 0, partnerRow = 0, count = 0;
        // The count form is tried first. On a cell entry the '#' does not match, nothing is read,
        // and the entry goes on to the next pattern.
        if (std::sscanf(entry.c_str() + 1, " #%d", &count) == 1) {
            marks.fCounts[mark] = count;
            continue;
        }
        const int read =
            std::sscanf(entry.c_str() + 1, " %d,%d (%d,%d)", &column, &row, &partnerColumn, &partnerRow);
        // Two numbers mean a cell alone and four a cell with its partner; anything else is a
        // malformed entry. The check is not fatal, so the entry is still stored. Numbers that were
        // not read stay 0, and no map has a column or row 0, so the comparison with the map fails
        // as well.
        EXPECT_TRUE(read == 2 || read == 4) << "mark \"" << entry << "\"";
        marks.fCells[mark].push_back({column, row});
        if (read == 4) {
            // Turns the mark into its lower-case letter, G into g, so a bracket makes sense only
            // after an upper-case letter.
            marks.fCells[static_cast<char>(mark - 'A' + 'a')].push_back({partnerColumn, partnerRow});
        }
    }
    return marks;
}

// One side length is enough because these maps are square; mExpectAssaultMaps compares it with
// both the width and the height.
struct tAssaultMap {
    std::string fName;
    int fSize;
    std::string fMarks;  // every letter and object of the map, in the notation of mParseMarks
};

// The variants' names, sizes (square grids) and marks, and nothing else on the maps.
void mExpectAssaultMaps(const char* title, const char* const* lines, const char* const* names,
                        std::int32_t count, const std::vector<tAssaultMap>& maps)
{
    SCOPED_TRACE(title);
    const std::vector<tVariant> variants = mRead(lines, title);
    // The expected names come from the same list as the marks, and both are matched with the
    // variants by index. The entries must therefore follow the order of the mission's map table.
    std::vector<std::string> expected;
    for (const tAssaultMap& map : maps) {
        expected.push_back(map.fName);
    }
    mExpectNames(variants, names, count, expected);
    ASSERT_EQ(variants.size(), maps.size());
    for (std::size_t v = 0; v < maps.size(); ++v) {
        const tVariant& variant = variants[v];
        SCOPED_TRACE(maps[v].fName);
        EXPECT_EQ(variant.fSize, maps[v].fSize);
        EXPECT_EQ(variant.fHeight, maps[v].fSize);
        const tMarks marks = mParseMarks(maps[v].fMarks);
        // Starts with the characters given by number and adds those given by cells, so the final
        // comparison covers both kinds. Characters such as "A #5" are checked by their number only
        // and may stand anywhere.
        std::map<char, int> counts = marks.fCounts;
        for (const auto& [c, cells] : marks.fCells) {
            EXPECT_EQ(variant.mFind(c), cells) << "character " << c;
            counts[c] = static_cast<int>(cells.size());
        }
        EXPECT_EQ(variant.mCounts(), counts) << "nothing else on the map";
    }
}

// The mark strings are joined with +, so each must keep its closing "; ". Without it, the
// following entry would merge with the L entry, and the parser would drop it, since it stops
// reading after the bracket. The defenders' matching block is at the bottom of the map, with
// partners one row towards the middle on both sides.
const std::string kAttackSmall =
    "G 5,3 (5,4); H 6,3 (6,4); I 7,3 (7,4); J 9,3 (9,4); K 10,3 (10,4); L 11,3 (11,4); ";
const std::string kDefendSmall =
    "T 5,10 (5,9); U 6,10 (6,9); V 7,10 (7,9); W 9,10 (9,9); X 10,10 (10,9); Y 11,10 (11,9); ";
// Every partner is one column and one row less than its letter, diagonally towards the defenders.
// In kDefendMedium the partners move the opposite way, one more in each.
const std::string kAttackMedium =
    "G 16,15 (15,14); H 15,16 (14,15); I 19,15 (18,14); J 15,19 (14,18); K 22,15 (21,14); L 15,22 (14,21); ";
const std::string kDefendMedium =
    "T 10,9 (11,10); U 9,10 (10,11); V 10,6 (11,7); W 6,10 (7,11); X 10,3 (11,4); Y 3,10 (4,11); ";
// Shared by all the large maps of both missions, with each partner one row below its letter. The
// starbase Z is not included, so the callers add it.
const std::string kDefendLarge =
    "T 19,10 (19,11); U 21,10 (21,11); V 17,9 (17,10); W 23,9 (23,10); X 15,8 (15,9); Y 25,8 (25,9); ";
// Here the defenders are at the top and the attackers at the bottom, the reverse of kAttackSmall
// and kDefendSmall, so the two planet strings belong together and should not be mixed with those.
const std::string kDefendPlanetsSmall =
    "T 7,4 (7,5); U 9,4 (9,5); V 6,3 (6,4); W 10,3 (10,4); X 5,2 (5,3); Y 11,2 (11,3); ";
const std::string kAttackPlanetsSmall =
    "G 5,12 (5,11); H 6,12 (6,11); I 7,12 (7,11); J 9,12 (9,11); K 10,12 (10,11); L 11,12 (11,11); ";
// Holds both sides and the starbase. Z has no bracket, so no z is expected on these maps, and one
// that appeared would fail the comparison of counts. The attackers stand in two rows, so their
// partners are two rows up: G in row 23 has g in row 21, clear of J in row 24.
const std::string kPlanetsMedium =
    "G 4,23 (4,21); H 5,23 (5,21); I 6,23 (6,21); J 4,24 (4,22); K 5,24 (5,22); L 6,24 (6,22); "
    "T 20,8 (20,9); U 21,8 (21,9); V 22,8 (22,9); W 18,4 (17,4); X 18,5 (17,5); Y 18,6 (17,6); Z 21,5; ";
const std::string kFieldSmall =
    "G 2,4 (2,5); H 3,4 (3,5); I 4,4 (4,5); J 12,4 (12,5); K 13,4 (13,5); L 14,4 (14,5); "
    "T 8,9 (8,8); U 9,9 (9,8); V 10,9 (10,8); W 11,9 (11,8); X 12,9 (12,8); Y 13,9 (13,8); Z 13,13 (12,12); ";
// Unlike the other strings that hold both sides, this one has no Z: the starbase is in row 13 in
// Arena06 and in row 3 in Arena14, so each test adds its own.
const std::string kFieldMedium =
    "G 2,22 (3,21); H 22,24 (21,23); I 3,23 (4,22); J 23,23 (22,22); K 4,24 (5,23); L 24,22 (23,21); "
    "T 2,4 (3,5); U 22,2 (21,3); V 3,3 (4,4); W 23,3 (22,4); X 4,2 (5,3); Y 24,4 (23,5); ";
const std::string kBeltSmall =
    "G 9,14 (9,13); H 10,12 (9,11); I 11,10 (11,9); J 12,13 (11,12); K 13,11 (12,10); L 14,9 (13,8); "
    "T 2,7 (3,8); U 4,6 (5,7); V 6,5 (7,6); W 8,4 (9,5); X 10,3 (11,4); Y 12,2 (13,3); Z 2,2 (3,3); ";
const std::string kBeltMedium =
    "G 13,2 (13,3); H 24,4 (23,4); I 24,8 (23,8); J 24,12 (23,12); K 24,16 (23,16); L 24,20 (23,20); "
    "T 2,4 (3,4); U 2,8 (3,8); V 2,12 (3,12); W 2,16 (3,16); X 2,20 (3,20); Y 16,24 (16,23); Z 3,23 (4,22); ";

TEST(ArenaMaps, TheBaseAssaultMapsHoldTheSidesStartsAndTheStarbase)
{
    // Only "Open Space - S" and "Nebula - S" use this string. The other small maps have side
    // positions of their own and bring their own Z.
    const std::string small = kAttackSmall + kDefendSmall + "Z 8,13 (8,12); ";
    const std::string medium = kAttackMedium + kDefendMedium + "Z 5,5 (6,6); ";
    const std::string large = "G 19,27 (19,26); H 21,27 (21,26); I 17,28 (17,27); J 23,28 (23,27); "
                              "K 15,29 (15,28); L 25,29 (25,28); " +
                              kDefendLarge + "Z 20,5 (20,6); ";
    // The first character of an entry is always the mark, even when it is a digit: "0 3,8" means
    // the character '0' at column 3, row 8. "Nebula - L" spells out its attackers because they
    // stand one column further right than in the shared large string; its defenders are the usual
    // ones.
    mExpectAssaultMaps(
        "Arena06", nArena06::kMapTextLines, nArena06::kMapVariantNames, nArena06::kMapVariantCount,
        {{"Open Space - S", 15, small},
         {"Open Space - M", 25, medium},
         {"Open Space - L", 40, large},
         {"Planets - S", 15, kAttackPlanetsSmall + kDefendPlanetsSmall + "Z 8,2 (8,3); 0 3,8; 1 8,8; 7 13,8"},
         {"Planets - M", 25, kPlanetsMedium + "2 8,19; 9 5,5"},
         {"Planets - L", 40, large + "1 9,20; 3 32,28; 7 33,9"},
         {"Asteroid Field - S", 15, kFieldSmall + "* #1; A #5; a #12"},
         {"Asteroid Field - M", 25, kFieldMedium + "Z 12,13 (12,14); * #2; A #13; a #12"},
         {"Asteroid Field - L", 40, large + "* #9; [ #10; ] #8"},
         {"Asteroid Belt - S", 15, kBeltSmall + "A #4; a #15"},
         {"Asteroid Belt - M", 25, kBeltMedium + "* #5; A #23; a #22"},
         {"Asteroid Belt - L", 40, large + "* #40; [ #40; ] #40"},
         {"Nebula - S", 15, small + "& 2,2"},
         {"Nebula - M", 25, medium + "& 2,2"},
         {"Nebula - L", 40,
          "G 20,27 (20,26); H 22,27 (22,26); I 18,28 (18,27); J 24,28 (24,27); K 16,29 (16,28); "
          "L 26,29 (26,28); " +
              kDefendLarge + "Z 20,5 (20,6); & 2,2"}});
}

// The team assault adds each side's replacement letters (O attack, S defend) and the attackers'
// starbase M; on "Open Space - S" the defenders' starbase stands apart from its partner.
TEST(ArenaMaps, TheTeamAssaultMapsAddTheAttackersStarbaseAndTheReplacementCells)
{
    // The large string already contains O and S with their partners, as all five large maps share
    // those cells. The medium and small strings leave them out, and each map adds its own.
    const std::string large =
        "G 19,30 (19,29); H 21,30 (21,29); I 17,31 (17,30); J 23,31 (23,30); "
        "K 15,32 (15,31); L 25,32 (25,31); M 20,35 (20,34); O 40,40 (39,39); S 1,1 (2,2); " +
        kDefendLarge + "Z 20,5 (20,6); ";
    const std::string medium = kAttackMedium + kDefendMedium + "M 20,20 (19,19); Z 5,5 (6,6); ";
    // The attackers are in row 6 here and not in row 3 as in kAttackSmall, with the starbase M
    // behind them at column 8, row 3. Z is left out because the two maps that use this string
    // place it differently.
    const std::string small = "G 5,6 (5,7); H 6,6 (6,7); I 7,6 (7,7); J 9,6 (9,7); K 10,6 (10,7); "
                              "L 11,6 (11,7); M 8,3 (8,4); " +
                              kDefendSmall;
    // The maps go from large to small within a terrain, the reverse of Arena06, and the list must
    // follow that order. Terrain differs as well, so entries cannot be copied across: the nebula
    // is 'C' and not '&', and the large belt has 80 of ']' alone where Arena06 has 40 each of
    // three characters.
    mExpectAssaultMaps(
        "Arena14", nArena14::kMapTextLines, nArena14::kMapVariantNames, nArena14::kMapVariantCount,
        {{"Open Space - L", 40, large},
         {"Open Space - M", 25, medium + "O 25,25 (24,24); S 1,1 (2,2)"},
         {"Open Space - S", 15, small + "O 1,1 (2,2); S 15,15 (14,14); Z 13,14 (8,12)"},
         {"Planets - L", 40, large + "6 32,14; 7 8,20"},
         {"Planets - M", 25,
          kPlanetsMedium + "M 11,24 (11,23); O 25,25 (24,24); S 25,1 (24,2); 2 8,19; 8 2,2"},
         {"Planets - S", 15,
          kAttackPlanetsSmall + kDefendPlanetsSmall +
              "M 8,14 (8,13); O 15,15 (14,14); S 15,1 (14,2); Z 8,2 (8,3); 1 8,8"},
         {"Asteroid Field - L", 40, large + "[ #24"},
         {"Asteroid Field - M", 25,
          kFieldMedium +
              "M 13,24 (13,23); O 17,25 (17,24); S 10,1 (10,2); Z 13,3 (13,4); * #2; A #13; a #12"},
         {"Asteroid Field - S", 15, kFieldSmall + "M 8,3 (8,4); O 11,1 (11,2); S 1,13 (2,13); A #5; a #10"},
         {"Asteroid Belt - L", 40, large + "] #80"},
         {"Asteroid Belt - M", 25,
          kBeltMedium + "M 22,2 (21,3); O 15,25 (15,24); S 9,1 (9,2); * #5; A #23; a #21"},
         {"Asteroid Belt - S", 15, kBeltSmall + "M 14,14 (13,13); O 8,15 (8,14); S 8,1 (8,2); A #4; a #15"},
         {"Nebula - L", 40, large + "C 4,4"},
         {"Nebula - M", 25, medium + "O 1,25 (2,24); S 25,1 (24,2); C 2,2"},
         {"Nebula - S", 15, small + "O 15,1 (14,2); S 15,15 (14,14); Z 8,13 (8,12); C 2,2"}});
}

}  // namespace
