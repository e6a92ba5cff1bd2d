// The patrol mission's two map sets: 19 variants of 40 x 40 cells each, their start letters where
// the mission expects them and exactly the stated objects.
#include "MapTable.h"
#include "PatrolDataTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using nMapTable::tGrid;
using tCell = std::pair<int, int>;  // column, row, from 1

// Checks two sets of 19 maps against one table of expected names, start letters and object counts.
// mGrid reads a variant out of its set, mOnly finds the single cell of a letter, and mPlus and
// mIsName help to state where letters belong and which maps are exceptions. The tests go from the
// line layout and the names through the counts to the positions of the letters, and finally
// compare the two sets cell by cell. The table describes the first set; the second set's
// deviations are written into the tests.
struct tPicketMap {
    const char* fName;
    const char* fLetters;  // the start letters, each with its lower-case partner
    std::map<char, int> fObjects;
};

// The order is that of the variants in the map tables, because one index is used for both. Start
// letters are not repeated in the object counts. Maps with only "GHIJKL" must not contain M, N or
// O, in either case.
const tPicketMap kMaps[19] = {
    {"PicketMission Space Map", "GHIJKLMNO", {}},
    {"PicketMission Asteroids1 Map", "GHIJKLMNO", {{'*', 1}, {'<', 1}, {'>', 1}, {'[', 25}, {']', 4}}},
    {"PicketMission Asteroids2 Map", "GHIJKLMNO", {{'*', 3}, {'<', 6}, {'>', 4}, {'[', 22}, {']', 15}}},
    {"PicketMission Asteroids3 Map", "GHIJKLMNO", {{'*', 10}, {'<', 13}, {'>', 28}, {'[', 27}, {']', 40}}},
    {"PicketMission Asteroids4 Map", "GHIJKLMNO", {{'>', 1}, {'[', 48}, {']', 65}}},
    {"PicketMission Asteroids5 Map", "GHIJKLMNO", {{'*', 77}, {'>', 119}, {'[', 32}, {'~', 1}}},
    {"PicketMission Asteroids6 Map", "GHIJKL", {{'*', 16}, {'>', 359}, {'~', 1}}},
    {"PicketMission Nebula1 Map", "GHIJKL", {{'&', 1}}},
    {"PicketMission Nebula2 Map", "GHIJKL", {{'&', 1}}},
    {"PicketMission Nebula3 Map", "GHIJKL", {{'?', 1}}},
    {"PicketMission Nebula4 Map", "GHIJKL", {{'?', 1}}},
    {"PicketMission Nebula5 Map", "GHIJKL", {{'>', 22}, {'?', 1}}},
    {"PicketMission Nebula6 Map", "GHIJKL", {{'?', 1}}},
    {"PicketMission Blackholes1 Map", "GHIJKLMNO", {{':', 1}}},
    {"PicketMission Blackholes2 Map", "GHIJKLMNO", {{':', 1}}},
    {"PicketMission Blackholes3 Map", "GHIJKLMNO", {{',', 1}}},
    {"PicketMission Blackholes4 Map", "GHIJKL", {{',', 1}}},
    {"PicketMission Blackholes5 Map", "GHIJKL", {{':', 1}}},
    {"PicketMission Blackholes6 Map", "GHIJKL", {{',', 1}}},
};

// The values are indices into kSets, so the order there must match.
enum eMapSet { kFirstSet, kSecondSet };

// Picket01_XR plays the first set, Picket02_XR the second.
const nMapTable::tMissionMaps kSets[2] = {
    {"first set", nPicket01_XR::kMapTextLines, nPicket01_XR::kMapVariantNames,
     nPicket01_XR::kMapVariantCount},
    {"second set", nPicket02_XR::kMapTextLines, nPicket02_XR::kMapVariantNames,
     nPicket02_XR::kMapVariantCount},
};

constexpr int kBlockLines = 45;  // header, ruler, 40 rows, bottom, column numbers, "///"

tGrid mGrid(eMapSet set, int variant)
{
    const std::vector<std::string> lines = nMapTable::mLinesOf(kSets[set].fLines);
    tGrid grid;
    // A failed read is reported but does not stop the caller, which then gets the grid as far as
    // it was filled.
    EXPECT_TRUE(nMapTable::mReadGrid(lines, 1 + kBlockLines * variant, grid));
    return grid;
}

tCell mOnly(const tGrid& grid, char c)
{
    const std::vector<tCell> cells = grid.mFind(c);
    EXPECT_EQ(cells.size(), 1u) << "'" << c << "'";
    // Cells count from 1, so {0, 0} cannot be mistaken for a real position when the letter is
    // missing. If there are several, the first in reading order is returned.
    return cells.empty() ? tCell{0, 0} : cells[0];
}

// Positive rows go down the map, negative ones up. The result is not limited to the grid.
tCell mPlus(tCell cell, int columns, int rows)
{
    return {cell.first + columns, cell.second + rows};
}

bool mIsName(const char* name, const char* word)
{
    return std::string(name) == std::string("PicketMission ") + word + " Map";
}

TEST(PicketMaps, EachSetHoldsTheNineteenVariantsIn856Lines)
{
    for (const nMapTable::tMissionMaps& set : kSets) {
        SCOPED_TRACE(set.fLabel);
        const std::vector<std::string> lines = nMapTable::mLinesOf(set.fLines);
        // One title line and 19 blocks of 45 lines make 856. The assertion also protects the
        // indexing below.
        ASSERT_EQ(lines.size(), 856u);
        EXPECT_EQ(lines[0], "PicketMission");
        ASSERT_EQ(set.fCount, 19);
        for (int v = 0; v < 19; ++v) {
            EXPECT_STREQ(set.fNames[v], kMaps[v].fName);
            const std::size_t header = 1 + kBlockLines * v;
            EXPECT_EQ(lines[header], std::string("// ") + kMaps[v].fName);
            tGrid grid;
            EXPECT_TRUE(nMapTable::mReadGrid(lines, header, grid));
            // mReadGrid stops at the column numbers, so the closing line of the block is checked
            // here.
            EXPECT_EQ(lines[header + kBlockLines - 1], "///");
        }
    }
}

TEST(PicketMaps, EachDeliverablePlaysItsSetUnderTheSameNames)
{
    // Picket02, Picket03 and Picket09 the second set, the others the first.
    const struct {
        const char* fDeliverable;
        const char* const* fLines;
        const char* const* fNames;
        std::int32_t fCount;
        eMapSet fSet;
    } deliverables[] = {
        {"Picket01_XR", nPicket01_XR::kMapTextLines, nPicket01_XR::kMapVariantNames,
         nPicket01_XR::kMapVariantCount, kFirstSet},
        {"Picket02_XR", nPicket02_XR::kMapTextLines, nPicket02_XR::kMapVariantNames,
         nPicket02_XR::kMapVariantCount, kSecondSet},
        {"Picket03_XR", nPicket03_XR::kMapTextLines, nPicket03_XR::kMapVariantNames,
         nPicket03_XR::kMapVariantCount, kSecondSet},
        {"Picket04_XR", nPicket04_XR::kMapTextLines, nPicket04_XR::kMapVariantNames,
         nPicket04_XR::kMapVariantCount, kFirstSet},
        {"Picket05_XR", nPicket05_XR::kMapTextLines, nPicket05_XR::kMapVariantNames,
         nPicket05_XR::kMapVariantCount, kFirstSet},
        {"Picket06_XR", nPicket06_XR::kMapTextLines, nPicket06_XR::kMapVariantNames,
         nPicket06_XR::kMapVariantCount, kFirstSet},
        {"Picket07_XR", nPicket07_XR::kMapTextLines, nPicket07_XR::kMapVariantNames,
         nPicket07_XR::kMapVariantCount, kFirstSet},
        {"Picket08_XR", nPicket08_XR::kMapTextLines, nPicket08_XR::kMapVariantNames,
         nPicket08_XR::kMapVariantCount, kFirstSet},
        {"Picket09_XR", nPicket09_XR::kMapTextLines, nPicket09_XR::kMapVariantNames,
         nPicket09_XR::kMapVariantCount, kSecondSet},
        {"Picket10_XR", nPicket10_XR::kMapTextLines, nPicket10_XR::kMapVariantNames,
         nPicket10_XR::kMapVariantCount, kFirstSet},
        {"Picket11_XR", nPicket11_XR::kMapTextLines, nPicket11_XR::kMapVariantNames,
         nPicket11_XR::kMapVariantCount, kFirstSet},
        {"Picket12_XR", nPicket12_XR::kMapTextLines, nPicket12_XR::kMapVariantNames,
         nPicket12_XR::kMapVariantCount, kFirstSet},
    };
    // If both sets were equal, the comparison below could not tell which one a deliverable plays.
    ASSERT_NE(nMapTable::mLinesOf(kSets[kFirstSet].fLines), nMapTable::mLinesOf(kSets[kSecondSet].fLines));
    for (const auto& d : deliverables) {
        SCOPED_TRACE(d.fDeliverable);
        // Compares the complete text, so a single changed character in a deliverable's map fails.
        EXPECT_EQ(nMapTable::mLinesOf(d.fLines), nMapTable::mLinesOf(kSets[d.fSet].fLines));
        ASSERT_EQ(d.fCount, 19);
        for (int v = 0; v < 19; ++v) {
            EXPECT_STREQ(d.fNames[v], kMaps[v].fName);
        }
    }
}

TEST(PicketMaps, EveryGridHoldsExactlyItsLettersAndObjects)
{
    for (eMapSet set : {kFirstSet, kSecondSet}) {
        for (int v = 0; v < 19; ++v) {
            SCOPED_TRACE(std::string(kSets[set].fLabel) + ", " + kMaps[v].fName);
            std::map<char, int> expected = kMaps[v].fObjects;
            for (const char* letter = kMaps[v].fLetters; *letter != '\0'; ++letter) {
                expected[*letter] = 1;
                // Gives the lower-case partner: 'G' becomes 'g'. A map with nine letters therefore
                // expects 18 entries of 1 before its objects.
                expected[static_cast<char>(*letter - 'A' + 'a')] = 1;
            }
            // The only '<' is gone in this map. The entry must be erased, not set to 0, because
            // mCounts has no entries for characters that do not occur.
            if (set == kSecondSet && mIsName(kMaps[v].fName, "Asteroids1"))
                expected.erase('<');  // h there
            // One of the 119 gives way, which leaves 118, so here the entry stays.
            if (set == kSecondSet && mIsName(kMaps[v].fName, "Asteroids5"))
                --expected['>'];  // K there
            // The maps must be equal as a whole, so a character that is not expected fails just
            // like a wrong count.
            EXPECT_EQ(mGrid(set, v).mCounts(), expected);
        }
    }
}

TEST(PicketMaps, SpaceMapPutsTheStartLettersInTheStatedCells)
{
    const tGrid first = mGrid(kFirstSet, 0);
    const std::vector<std::pair<char, tCell>> cells = {
        {'G', {21, 26}}, {'H', {17, 27}}, {'I', {25, 27}}, {'J', {21, 16}}, {'K', {17, 15}}, {'L', {25, 15}},
        {'M', {2, 24}},  {'N', {21, 40}}, {'O', {39, 24}}, {'g', {21, 25}}, {'j', {21, 17}}, {'m', {3, 24}}};
    for (const auto& [letter, cell] : cells)
        EXPECT_EQ(mOnly(first, letter), cell) << letter;
    const tGrid second = mGrid(kSecondSet, 0);
    EXPECT_EQ(mOnly(second, 'H'), tCell(21, 30));
    EXPECT_EQ(mOnly(second, 'I'), tCell(22, 26));
}

// Where each start letter and its partner stand relative to G and J, for one variant and set.
void mExpectArrangement(const tGrid& grid, const tPicketMap& map, eMapSet set)
{
    // G and J are the anchors. Their own columns and rows may vary between maps; the letters H, I,
    // K and L are derived from them.
    const tCell g = mOnly(grid, 'G');
    const tCell j = mOnly(grid, 'J');
    EXPECT_GT(g.second, 20) << "G, H and I stand in the lower half";
    EXPECT_LE(j.second, 20) << "J, K and L stand in the upper half";
    // The partners of G and J lie on the side towards the middle of the map: g above G, j below J.
    EXPECT_EQ(mOnly(grid, 'g'), mPlus(g, 0, -1));
    EXPECT_EQ(mOnly(grid, 'j'), mPlus(j, 0, 1));
    // The expected cells of the capitals. Each branch sets all four and checks the lower-case
    // partners, and the capitals are compared once after the branches.
    tCell h, i, k, l;
    // Has to come before the test of the set, because this map does not follow the second set's
    // arrangement.
    if (mIsName(map.fName, "Asteroids6")) {  // the same in both sets
        h = mPlus(g, -6, 0), i = mPlus(g, 6, 0), k = mPlus(j, -6, 0), l = mPlus(j, 6, 0);
        EXPECT_EQ(mOnly(grid, 'h'), mPlus(h, 0, -1));
        EXPECT_EQ(mOnly(grid, 'i'), mPlus(i, 0, -1));
        EXPECT_EQ(mOnly(grid, 'k'), mPlus(k, 0, 1));
        EXPECT_EQ(mOnly(grid, 'l'), mPlus(l, 0, 1));
    } else if (set == kSecondSet) {
        h = mPlus(g, 0, 4), i = mPlus(g, 1, 0), k = mPlus(j, 0, -4), l = mPlus(j, 1, 0);
        EXPECT_EQ(mOnly(grid, 'h'), mPlus(h, 0, -1));
        EXPECT_EQ(mOnly(grid, 'i'), mPlus(i, 0, -1));
        EXPECT_EQ(mOnly(grid, 'k'), mPlus(k, 0, 1));
        EXPECT_EQ(mOnly(grid, 'l'), mPlus(l, 0, 1));
    } else {
        const int side = mIsName(map.fName, "Asteroids3") ? -1 : 1;  // there H stands right of G
        h = mPlus(g, -4 * side, 1), i = mPlus(g, 4 * side, 1), k = mPlus(j, -4, -1), l = mPlus(j, 4, -1);
        EXPECT_EQ(mOnly(grid, 'h'), mPlus(h, side, -1));
        EXPECT_EQ(mOnly(grid, 'i'), mPlus(i, -side, -1));
        EXPECT_EQ(mOnly(grid, 'k'), mPlus(k, 1, 1));
        EXPECT_EQ(mOnly(grid, 'l'), mPlus(l, -1, 1));
    }
    EXPECT_EQ(mOnly(grid, 'H'), h);
    EXPECT_EQ(mOnly(grid, 'I'), i);
    EXPECT_EQ(mOnly(grid, 'K'), k);
    EXPECT_EQ(mOnly(grid, 'L'), l);
    // The maps with six letters end here, as mOnly would report M, N and O as missing.
    if (std::string(map.fLetters).find('M') == std::string::npos)
        return;
    // These three have fixed cells near the left, bottom and right edges and do not depend on G or
    // J.
    EXPECT_EQ(mOnly(grid, 'M'), tCell(2, 24));
    EXPECT_EQ(mOnly(grid, 'N'), tCell(21, 40));
    EXPECT_EQ(mOnly(grid, 'O'), tCell(39, 24));
    const bool farM = mIsName(map.fName, "Asteroids1");
    const bool farO = mIsName(map.fName, "Asteroids3");
    // A partner normally stands one cell further in than its capital; in two maps m or o stands
    // further away.
    EXPECT_EQ(mOnly(grid, 'm'), farM ? tCell(4, 24) : tCell(3, 24));
    EXPECT_EQ(mOnly(grid, 'n'), tCell(21, 39));
    EXPECT_EQ(mOnly(grid, 'o'), farO ? tCell(35, 22) : tCell(38, 24));
}

TEST(PicketMaps, StartLettersFormTheStatedTrianglesInEveryVariant)
{
    for (eMapSet set : {kFirstSet, kSecondSet}) {
        for (int v = 0; v < 19; ++v) {
            // Failures inside mExpectArrangement point at its own lines, so the trace is what
            // tells the set and the variant.
            SCOPED_TRACE(std::string(kSets[set].fLabel) + ", " + kMaps[v].fName);
            mExpectArrangement(mGrid(set, v), kMaps[v], set);
        }
    }
}

TEST(PicketMaps, SecondSetMovesOnlyTheStatedLettersAndTerrain)
{
    for (int v = 0; v < 19; ++v) {
        SCOPED_TRACE(kMaps[v].fName);
        const tGrid first = mGrid(kFirstSet, v);
        const tGrid second = mGrid(kSecondSet, v);
        // Collects the cells of these letters from both grids, as a moved letter changes the cell
        // it leaves as well as the one it enters.
        std::set<tCell> mayDiffer;
        for (const tGrid* grid : {&first, &second})
            for (char c : std::string("HhIiKkLl"))
                for (const tCell& cell : grid->mFind(c))
                    mayDiffer.insert(cell);
        if (mIsName(kMaps[v].fName, "Asteroids4")) {
            // The five-cell cluster behind G: first set centred on column 21 of row 28, second on 20.
            const std::vector<tCell> cluster = {{21, 27}, {20, 28}, {21, 28}, {22, 28}, {21, 29}};
            // Each cell is paired with the one to its left: ']' at (21, 28) in the first set
            // belongs to (20, 28) in the second. Both are allowed to differ, which gives eight
            // distinct cells because the two clusters overlap.
            for (const tCell& cell : cluster) {
                EXPECT_EQ(first.mAt(cell.first, cell.second), ']');
                EXPECT_EQ(second.mAt(cell.first - 1, cell.second), ']');
                mayDiffer.insert(cell);
                mayDiffer.insert(mPlus(cell, -1, 0));
            }
            // The cluster's right arm stood in this cell in the first set, so the shift by one
            // column makes room for h.
            EXPECT_EQ(second.mAt(22, 28), 'h');
        }
        if (mIsName(kMaps[v].fName, "Asteroids1")) {
            // This is the '<' missing from the second set's counts. The cell is already in
            // mayDiffer through h, so only its contents are checked here.
            EXPECT_EQ(first.mAt(21, 30), '<');
            EXPECT_EQ(second.mAt(21, 30), 'h');
        }
        if (mIsName(kMaps[v].fName, "Asteroids5")) {
            // Likewise the one '>' that the second set has less.
            EXPECT_EQ(first.mAt(21, 11), '>');
            EXPECT_EQ(second.mAt(21, 11), 'K');
        }
        for (int row = 1; row <= nMapTable::kGridSize; ++row) {
            for (int column = 1; column <= nMapTable::kGridSize; ++column) {
                if (first.mAt(column, row) != second.mAt(column, row)) {
                    // Works in one direction: a difference outside the collected cells fails, but
                    // a collected cell may be equal in both sets. G, J, M, N, O and the remaining
                    // terrain are thereby held in place.
                    EXPECT_TRUE(mayDiffer.count({column, row})) << "column " << column << ", row " << row;
                }
            }
        }
    }
}

}  // namespace
