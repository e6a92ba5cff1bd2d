// Reads a mission's map text back into variants and grids of any size for the data tests, checking
// each variant's frame: header, ruler, framed rows, bottom border and column numbers; and the
// checks the map tests of several families share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nMapGrid {

struct tVariant {
    std::string fName;
    std::string fHeader;             // the header line as written
    int fSize = 0;                   // the columns
    int fHeight = 0;                 // the rows
    std::vector<std::string> fRows;  // the cells of each row

    char mAt(int column, int row) const { return fRows[row - 1][column - 1]; }
    // Every cell holding c, as (column, row) from 1, in reading order.
    std::vector<std::pair<int, int>> mFind(char c) const;
    // How often each character other than an empty cell ('.' or a blank) stands in the grid.
    std::map<char, int> mCounts() const;
};

// The variants of a map text table: first line `title`, grids of any size, last line "///".
testing::AssertionResult mReadMaps(const char* const* lines, const std::string& title,
                                   std::vector<tVariant>& variants);

using tCell = std::pair<int, int>;  // (column, row) from 1
using tCells = std::vector<tCell>;

// The variants of a map text, a failed read failing the test.
std::vector<tVariant> mRead(const char* const* lines, const std::string& title);
// The letters first, first + 1, ... each at its one cell.
void mExpectLetters(const tVariant& variant, char first, const tCells& cells);
// The variants' headers and the map names table hold the expected names, in order.
void mExpectNames(const std::vector<tVariant>& variants, const char* const* names, std::int32_t count,
                  const std::vector<std::string>& expected);
// A map's five terrains: "<map>", "<map> -- Sun", " -- Asteroids", " -- Nebula", " -- BlackHole".
std::vector<std::string> mFiveNames(const std::string& map);

}  // namespace nMapGrid
