// The one map of each story and bonus mission: the frame of the map format at the mission's size,
// what the framework's parser reads from it, and the letters and objects where the mission puts
// them.
#include "StoryDataTables.h"
#include "StoryMapTestSupport.h"

#include "Spec/MapCatalogue.h"
#include "Spec/MapVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nStoryMapTest::mFramed;
using nStoryMapTest::mLinesOf;
using nStoryMapTest::tDrawing;

// One row ties a mission's map data to the size its map must have. The pointers refer to the
// missions' own tables, so the tests read that data directly, and mParse hands the width and
// height to the parser.
struct tMissionMap {
    const char* fName;
    const char* const* fLines;
    const char* const* fVariantNames;
    std::int32_t fVariantCount;
    int fWidth;
    int fHeight;
};

// The tests below pick their mission by a fixed index, from kMaps[0] for Saga01 to kMaps[10] for
// Extra03, and the order is not by number: Saga06 has index 3 and Saga03 has index 4. A new row
// belongs at the end, since one put in between makes the later tests read another mission's map.
const tMissionMap kMaps[] = {
    {"Saga01", nSaga01::kMapTextLines, nSaga01::kMapVariantNames, nSaga01::kMapVariantCount, 20, 20},
    {"Extra01", nExtra01::kMapTextLines, nExtra01::kMapVariantNames, nExtra01::kMapVariantCount, 15, 15},
    {"Saga02", nSaga02::kMapTextLines, nSaga02::kMapVariantNames, nSaga02::kMapVariantCount, 25, 15},
    {"Saga06", nSaga06::kMapTextLines, nSaga06::kMapVariantNames, nSaga06::kMapVariantCount, 10, 10},
    {"Saga03", nSaga03::kMapTextLines, nSaga03::kMapVariantNames, nSaga03::kMapVariantCount, 15, 15},
    {"Saga05", nSaga05::kMapTextLines, nSaga05::kMapVariantNames, nSaga05::kMapVariantCount, 20, 20},
    {"Extra02", nExtra02::kMapTextLines, nExtra02::kMapVariantNames, nExtra02::kMapVariantCount, 15, 15},
    {"Saga04", nSaga04::kMapTextLines, nSaga04::kMapVariantNames, nSaga04::kMapVariantCount, 15, 15},
    {"Saga07", nSaga07::kMapTextLines, nSaga07::kMapVariantNames, nSaga07::kMapVariantCount, 25, 15},
    {"Saga09", nSaga09::kMapTextLines, nSaga09::kMapVariantNames, nSaga09::kMapVariantCount, 15, 15},
    {"Extra03", nExtra03::kMapTextLines, nExtra03::kMapVariantNames, nExtra03::kMapVariantCount, 15, 15},
};

// A cell of a map as its mission places it: the character at (column, row), both from 1.
struct tCell {
    char fChar;
    int fColumn;
    int fRow;
};

// The eight cells around a centre, and the centre itself.
std::vector<tCell> mBlock(char around, char centre, int column, int row)
{
    // The cells come row by row, nine in all: mBlock('<', '*', 4, 4) covers columns 3 to 5 and
    // rows 3 to 5 with '*' at 4,4. The centre must lie at least one cell inside every edge, or
    // mExpectExactly gets a cell off the map.
    std::vector<tCell> cells;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            cells.push_back({dc == 0 && dr == 0 ? centre : around, column + dc, row + dr});
    return cells;
}

// The drawing holds exactly these cells, every other cell '.'.
void mExpectExactly(const tDrawing& drawing, const std::vector<tCell>& cells)
{
    // The blank map takes its size from the drawing itself, the width from the first row, so the
    // drawing must have at least one row.
    std::vector<std::string> expected(drawing.fRows.size(), std::string(drawing.fRows[0].size(), '.'));
    for (const tCell& cell : cells) {
        // Cells count from 1 and strings from 0, so cell (10, 6) is character 9 of string 5. The
        // checked at() throws for a cell off the map, which fails the test instead of writing
        // outside the string.
        char& at = expected.at(cell.fRow - 1).at(cell.fColumn - 1);
        // A place already filled is no longer '.', so two listed cells that collide are reported
        // here. Without this the later one would silently replace the earlier one in the expected
        // map.
        EXPECT_EQ(at, '.') << "two things at " << cell.fColumn << "," << cell.fRow;
        at = cell.fChar;
    }
    // Comparing whole rows catches a cell that is missing as well as one that no list names.
    EXPECT_EQ(drawing.fRows, expected);
}

tDrawing mParse(const tMissionMap& map)
{
    // The first variant name stands for the map, which fits because each mission is held to
    // exactly one variant by the first test.
    return nStoryMapTest::mParse(map.fVariantNames[0], map.fLines, map.fWidth, map.fHeight);
}

TEST(StoryMaps, EachMissionHasOneFramedMapThatParsesWhole)
{
    for (const tMissionMap& map : kMaps) {
        SCOPED_TRACE(map.fName);
        // This must hold before the first name is taken as the only one. A failing ASSERT leaves
        // the whole test, so the maps after it are not checked in that run.
        ASSERT_EQ(map.fVariantCount, 1);
        // The std::string on the right makes this compare the text and not two pointers.
        EXPECT_EQ(map.fVariantNames[0], std::string(map.fName) + " Map");
        const tDrawing drawing = mParse(map);
        // The parser found every drawn cell, and the text is exactly the format around it.
        EXPECT_EQ(mLinesOf(map.fLines), mFramed(map.fName, drawing.fRows, map.fWidth));
        for (const std::string& row : drawing.fRows)
            for (char c : row)
                EXPECT_TRUE(std::string(".<>[]*({:~#@%8").find(c) != std::string::npos ||
                            (c >= 'G' && c <= 'Z') || (c >= 'g' && c <= 'z'))
                    << "'" << c << "'";
    }
}

// Every start letter stands once, with its lower-case partner in the cell below.
void mExpectLettersWithPartnersBelow(const tDrawing& drawing, char first, char last)
{
    // Both ends of the range are included, and it must hold capitals only, since the partner is
    // worked out from the distance to 'A'.
    for (char letter = first; letter <= last; ++letter) {
        const auto cells = drawing.mFind(letter);
        // The count has to be one before cells[0] is read below.
        ASSERT_EQ(cells.size(), 1u) << letter;
        const char partner = static_cast<char>(letter - 'A' + 'a');
        // The row grows downwards, so a letter at (5, 3) needs its partner at (5, 4). Comparing
        // with a list of one cell also proves that the partner stands nowhere else.
        const std::vector<std::pair<int, int>> below = {{cells[0].first, cells[0].second + 1}};
        EXPECT_EQ(drawing.mFind(partner), below) << letter;
    }
}

TEST(StoryMaps, Saga01PutsTheStarbaseUnderAnArch)
{
    const tDrawing drawing = mParse(kMaps[0]);
    mExpectLettersWithPartnersBelow(drawing, 'G', 'Q');
    // The letters end at 'Q', so a new start letter in this map has to widen the range above as
    // well as this check.
    EXPECT_TRUE(drawing.mFind('R').empty() && drawing.mFind('*').empty());
    // The map is 20 by 20, so columns and rows up to 10 are its upper left quarter.
    for (char letter : {'G', 'H', 'I', 'J'}) {
        const auto cell = drawing.mFind(letter)[0];
        EXPECT_LE(cell.first, 10) << letter << " in the upper left";
        EXPECT_LE(cell.second, 10) << letter << " in the upper left";
    }
    // The arch: two full rows of '<' from its left to its right column, then legs two cells wide
    // down to the last row, and nothing else.
    const auto arch = drawing.mFind('<');
    ASSERT_FALSE(arch.empty());
    // The start values lie outside the map's 1 to 20, so the first cell of the arch replaces all
    // three of them.
    int left = 99, right = 0, top = 99;
    for (const auto& [column, row] : arch) {
        left = std::min(left, column);
        right = std::max(right, column);
        top = std::min(top, row);
    }
    // The expected shape is rebuilt from the three measured edges, so the arch may move or change
    // width without breaking the test. With left 5, right 16 and top 10, say, it has two full rows
    // of 12 cells and nine rows of 4, 60 cells in all.
    std::set<std::pair<int, int>> expected;
    for (int row = top; row <= 20; ++row)
        for (int column = left; column <= right; ++column)
            if (row <= top + 1 || column <= left + 1 || column >= right - 1)
                expected.insert({column, row});
    // Sets make the comparison independent of the order in which mFind lists the cells.
    const std::set<std::pair<int, int>> drawn(arch.begin(), arch.end());
    EXPECT_EQ(drawn, expected);
    // The first open row under the two full ones is top + 2, so the arch may begin at row 8 at the
    // earliest.
    EXPECT_GE(top + 2, 10) << "the arch stands over the lower half";
    // Both legs are two cells wide, so the free columns run from left + 2 to right - 2 and the
    // free rows start at top + 2.
    for (char letter = 'K'; letter <= 'Q'; ++letter) {
        const auto cell = drawing.mFind(letter)[0];
        EXPECT_GT(cell.first, left + 1) << letter << " under the arch";
        EXPECT_LT(cell.first, right - 1) << letter << " under the arch";
        EXPECT_GT(cell.second, top + 1) << letter << " under the arch";
    }
    const auto starbase = drawing.mFind('M')[0];
    // Doubling the column avoids halves. With edges 5 and 16 the sum is 21 and columns 10 and 11
    // both pass; with edges 5 and 15 the sum is 20 and only column 10 does.
    EXPECT_LE(std::abs(2 * starbase.first - (left + right)), 1) << "the starbase in the middle";
}

TEST(StoryMaps, Extra01HasTwoDiagonalBandsAndSixObjects)
{
    const tDrawing drawing = mParse(kMaps[1]);
    mExpectLettersWithPartnersBelow(drawing, 'G', 'J');
    EXPECT_TRUE(drawing.mFind('K').empty());
    EXPECT_EQ(drawing.mFind('*').size(), 6u);
    // Each row of the lower rows holds two runs of '<', and each run sits one column further left
    // than in the row above: two bands going down to the left.
    std::map<int, std::vector<int>> runStarts;  // by row
    for (const auto& [column, row] : drawing.mFind('<')) {
        // The division is in whole numbers and gives 7, so the bands may start at row 8.
        EXPECT_GT(row, 15 / 2) << "bands in the lower rows";
        // A run starts where the left neighbour is not '<'. Column 1 is tested first because it
        // has no left neighbour to ask for.
        if (column == 1 || drawing.mAt(column - 1, row) != '<')
            runStarts[row].push_back(column);
    }
    // Fewer than three rows would leave too little of a band to show its slope.
    ASSERT_GE(runStarts.size(), 3u);
    int previousRow = 0;
    std::vector<int> previous;
    // The map walks its rows in rising order, which the comparison with the row before depends on.
    for (const auto& [row, starts] : runStarts) {
        EXPECT_EQ(starts.size(), 2u) << "row " << row;
        // The first row has nothing above it to be compared with.
        if (!previous.empty()) {
            EXPECT_EQ(row, previousRow + 1);
            // Runs are paired by their index: starts of 6 and 12 in one row call for 5 and 11 in
            // the next. The double bound keeps a row with a missing run from being read past its
            // end.
            for (std::size_t b = 0; b < starts.size() && b < previous.size(); ++b)
                EXPECT_EQ(starts[b], previous[b] - 1) << "row " << row;
        }
        previousRow = row;
        previous = starts;
    }
}

TEST(StoryMaps, Saga06PlacesEveryCellWhereTheMissionSays)
{
    std::vector<tCell> cells = {{'G', 9, 2}, {'g', 8, 3}, {'H', 9, 4}, {'h', 8, 5}, {'I', 3, 8},
                                {'i', 4, 7}, {'J', 2, 5}, {'j', 3, 5}, {'{', 8, 7}, {'{', 7, 8}};
    // '<' fills the lower right corner below the diagonal from (10, 6) to (6, 10).
    for (int row = 6; row <= 10; ++row)
        for (int column = 16 - row; column <= 10; ++column)
            if (!(row == 7 && column == 8) && !(row == 8 && column == 7))
                cells.push_back({'<', column, row});
    // The diagonal gives row 6 one '<' in column 10 and row 10 five of them in columns 6 to 10, 15
    // in all. With the ten cells listed first the map holds 25.
    mExpectExactly(mParse(kMaps[3]), cells);
}

TEST(StoryMaps, Saga03PlacesEveryCellWhereTheMissionSays)
{
    // The letters 'G' to 'P' come in pairs, while 'Q' to 'W' stand alone without a lower-case
    // partner.
    std::vector<tCell> cells = {
        {'G', 3, 14},  {'g', 3, 13},  {'H', 12, 8},  {'h', 12, 9}, {'I', 12, 4}, {'i', 11, 4}, {'J', 11, 9},
        {'j', 10, 10}, {'K', 13, 7},  {'k', 14, 6},  {'L', 11, 7}, {'l', 10, 6}, {'M', 13, 9}, {'m', 14, 10},
        {'N', 9, 2},   {'n', 8, 2},   {'O', 14, 1},  {'o', 13, 2}, {'P', 8, 5},  {'p', 8, 4},  {'Q', 2, 2},
        {'R', 11, 5},  {'S', 10, 14}, {'T', 14, 14}, {'U', 13, 5}, {'V', 14, 2}, {'W', 7, 4},
    };
    // The first element spells out its type because the bare braces after it give the compiler
    // nothing to deduce from. The loops below it rely on the same form.
    for (const auto& [column, row] : {std::pair<int, int>{4, 4}, {12, 12}})
        for (const tCell& cell : mBlock('<', '*', column, row))
            cells.push_back(cell);
    mExpectExactly(mParse(kMaps[4]), cells);
}

TEST(StoryMaps, Saga05PlacesEveryCellWhereTheMissionSays)
{
    // 'J' has no partner here, and a 'j' anywhere on the map would fail the comparison.
    mExpectExactly(mParse(kMaps[5]), {{'G', 10, 17},
                                      {'g', 10, 16},
                                      {'H', 15, 7},
                                      {'h', 15, 8},
                                      {'I', 12, 9},
                                      {'i', 11, 9},
                                      {'J', 3, 10},
                                      {':', 6, 4},
                                      {':', 17, 16}});
}

TEST(StoryMaps, Extra02PlacesItsStartCellsAndTwelveObstaclesInTheBottomRows)
{
    // A partner may stand on any side of its letter, also diagonally, as 'g' at (4, 4) does for
    // 'G' at (3, 3), so the helper for partners below does not fit this map.
    std::vector<tCell> cells = {{'G', 3, 3}, {'g', 4, 4},  {'H', 1, 8},  {'h', 2, 8}, {'I', 1, 9},
                                {'i', 2, 9}, {'J', 11, 4}, {'j', 10, 4}, {'K', 9, 7}, {'k', 8, 6}};
    // The six objects where the drawing puts them, and the twelve '<' in the three bottom rows.
    for (const auto& [column, row] : {std::pair<int, int>{6, 2}, {13, 2}, {14, 7}, {12, 9}, {5, 11}, {7, 13}})
        cells.push_back({'*', column, row});
    for (int row = 13; row <= 15; ++row)
        for (int column = 12; column <= 15; ++column)
            cells.push_back({'<', column, row});
    mExpectExactly(mParse(kMaps[6]), cells);
}

TEST(StoryMaps, Saga04PlacesEveryCellWhereTheMissionSays)
{
    std::vector<tCell> cells = {
        {'G', 9, 2},   {'g', 9, 3},  {'H', 5, 8},  {'h', 5, 7},  {'I', 11, 9}, {'i', 10, 8}, {'J', 13, 13},
        {'j', 11, 11}, {'K', 6, 14}, {'k', 6, 13}, {'L', 2, 11}, {'l', 3, 10}, {'M', 7, 9},  {'m', 8, 8},
    };
    // Five blocks with '[' in the middle and five with ']' give 90 cells. With 14 letters, five
    // '*' and four '~' the list comes to 113.
    for (const auto& [column, row] : {std::pair<int, int>{3, 2}, {3, 5}, {12, 7}, {14, 11}, {8, 12}})
        for (const tCell& cell : mBlock('<', '[', column, row))
            cells.push_back(cell);
    for (const auto& [column, row] : {std::pair<int, int>{12, 3}, {7, 6}, {5, 10}, {3, 14}, {11, 14}})
        for (const tCell& cell : mBlock('>', ']', column, row))
            cells.push_back(cell);
    for (const auto& [column, row] : {std::pair<int, int>{7, 3}, {10, 4}, {2, 7}, {10, 9}, {12, 12}})
        cells.push_back({'*', column, row});
    for (const auto& [column, row] : {std::pair<int, int>{8, 9}, {2, 10}, {7, 14}, {14, 14}})
        cells.push_back({'~', column, row});
    mExpectExactly(mParse(kMaps[7]), cells);
}

TEST(StoryMaps, Saga07PlacesEveryCellWhereTheMissionSays)
{
    // This map is 25 wide and 15 high, so a mix-up of column and row that a square map could hide
    // shows here.
    std::vector<tCell> cells = {{'G', 3, 11}, {'g', 4, 11}, {'H', 17, 8}, {'h', 16, 7},  {'I', 15, 8},
                                {'i', 14, 7}, {'J', 8, 1},  {'j', 8, 2},  {'@', 18, 13}, {'8', 13, 10}};
    for (const auto& [column, row] : {std::pair<int, int>{21, 10}, {22, 10}, {21, 11}, {22, 11}, {23, 12}})
        cells.push_back({'#', column, row});
    // The 43 asteroids: three rows of the belt in the upper right and a short one lower left.
    for (const auto& [row, first, last] :
         {std::tuple<int, int, int>{3, 14, 25}, {4, 12, 25}, {5, 16, 25}, {14, 1, 7}})
        for (int column = first; column <= last; ++column)
            cells.push_back({'[', column, row});
    // This checks the ranges above before the map is compared: the belt rows hold 12, 14 and 10
    // cells and the short one 7, which makes 43.
    ASSERT_EQ(cells.size(), 10u + 5u + 43u);
    mExpectExactly(mParse(kMaps[8]), cells);
}

TEST(StoryMaps, Saga09PlacesEveryCellWhereTheMissionSaysAndNineObjects)
{
    // 'H' at (1, 1) and the '*' at (15, 15) use two opposite corners, so a shift by one in either
    // direction is noticed.
    std::vector<tCell> cells = {{'G', 12, 12}, {'g', 11, 11}, {'H', 1, 1},  {'h', 2, 2},
                                {'I', 12, 5},  {'i', 11, 5},  {'J', 3, 10}, {'j', 4, 10},
                                {'K', 4, 5},   {'k', 5, 5},   {'L', 5, 3},  {'l', 6, 2}};
    for (const auto& [column, row] :
         {std::pair<int, int>{8, 1}, {14, 2}, {9, 7}, {6, 8}, {8, 9}, {14, 9}, {7, 13}, {2, 14}, {15, 15}})
        cells.push_back({'*', column, row});
    mExpectExactly(mParse(kMaps[9]), cells);
}

TEST(StoryMaps, Extra03PlacesItsStartCellsAndThirtyThreeObjects)
{
    const tDrawing drawing = mParse(kMaps[10]);
    const std::vector<tCell> starts = {{'G', 11, 11}, {'g', 10, 10}, {'H', 7, 9}, {'h', 8, 9}, {'I', 9, 7},
                                       {'i', 9, 8},   {'J', 3, 3},   {'j', 4, 4}, {'K', 4, 3}, {'k', 5, 4}};
    // The places of the letters and of '%' are fixed, but the other objects are only counted, so
    // those may move without a failure here.
    for (const tCell& cell : starts)
        EXPECT_EQ(drawing.mFind(cell.fChar), (std::vector<std::pair<int, int>>{{cell.fColumn, cell.fRow}}))
            << cell.fChar;
    EXPECT_EQ(drawing.mFind('%'), (std::vector<std::pair<int, int>>{{14, 2}}));
    for (const auto& [object, count] :
         {std::pair<char, size_t>{'*', 8}, {'<', 6}, {'>', 6}, {'[', 4}, {']', 8}})
        EXPECT_EQ(drawing.mFind(object).size(), count) << object;
    // The total closes the gap the single checks leave: 10 letters, one '%' and 32 counted objects
    // make 43, so a character that no check names would raise it.
    std::size_t drawn = 0;
    for (const std::string& row : drawing.fRows)
        drawn += row.size() - static_cast<std::size_t>(std::count(row.begin(), row.end(), '.'));
    EXPECT_EQ(drawn, starts.size() + 1 + 32) << "nothing else on the map";
}

TEST(StoryMaps, Saga02PutsTheColonyUpperRightAndTheObjectsLowerRight)
{
    const tDrawing drawing = mParse(kMaps[2]);
    // Reports a character that does not stand exactly once, and gives (0, 0) when there is none, a
    // place off the map, so that no empty list is indexed. Some of the limits below would accept
    // (0, 0), but the test has failed by then.
    const auto one = [&](char c) {
        const auto cells = drawing.mFind(c);
        EXPECT_EQ(cells.size(), 1u) << c;
        return cells.empty() ? std::pair<int, int>{0, 0} : cells[0];
    };
    for (const char letter : {'G', 'H', 'I'}) {
        const auto cell = one(letter);
        EXPECT_EQ(one(static_cast<char>(letter - 'A' + 'a')), std::make_pair(cell.first, cell.second + 1))
            << letter;
    }
    // The map has 25 columns and 15 rows, so 'G' must be in the last five columns and in rows 10
    // to 15.
    EXPECT_GE(one('G').first, 21) << "near the right edge";
    EXPECT_GT(one('G').second, 9) << "in the lower rows";
    for (const char letter : {'H', 'I'}) {
        EXPECT_LE(one(letter).first, 3) << letter << " near the left edge";
        EXPECT_LE(one(letter).second, 5) << letter << " in the upper rows";
    }
    const auto colony = one('J');
    EXPECT_TRUE(drawing.mFind('j').empty()) << "the colony has no partner";
    EXPECT_GE(colony.first, 20);
    EXPECT_LE(colony.second, 3);
    // These are limits and not exact places. A kind of object that the map lacks passes without
    // any check.
    for (const char object : {'>', '<', '[', ']', '*'})
        for (const auto& [column, row] : drawing.mFind(object)) {
            EXPECT_GT(column, 12) << object << " in the lower right";
            EXPECT_GT(row, 9) << object << " in the lower right";
        }
    // The single '(' lies on the other side from the objects above, in columns 1 to 5.
    const auto lonely = one('(');
    EXPECT_LE(lonely.first, 5);
    EXPECT_GT(lonely.second, 9);
    EXPECT_TRUE(drawing.mFind('K').empty());
}

}  // namespace
