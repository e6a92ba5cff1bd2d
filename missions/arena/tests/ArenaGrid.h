// Reads an arena mission's map text back into variants and grids of any size for the data tests,
// checking each variant's frame: header, ruler, framed rows, bottom border and column numbers.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nArenaGrid {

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

}  // namespace nArenaGrid
