// Reads a mission's map text table back into lines and 40 x 40 grids for the data tests, checking
// the frame of each variant (ruler, row labels and bars, bottom border, column numbers).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nMapTable {

constexpr int kGridSize = 40;
extern const char* const kRuler;
extern const char* const kBottom;
extern const char* const kColumnNumbers;

// One mission's map data as the framework reads it.
struct tMissionMaps {
    const char* fLabel;
    const char* const* fLines;  // kMapTextLines
    const char* const* fNames;  // kMapVariantNames
    std::int32_t fCount;        // kMapVariantCount
};

// The table's lines up to its null entry.
std::vector<std::string> mLinesOf(const char* const* table);

// One variant's cells; columns and rows count from 1 at the top-left cell.
struct tGrid {
    std::vector<std::string> fRows;
    char mAt(int column, int row) const { return fRows[row - 1][column - 1]; }
    // Every cell holding c, in reading order, as (column, row).
    std::vector<std::pair<int, int>> mFind(char c) const;
    // How often each character other than '.' stands in the grid.
    std::map<char, int> mCounts() const;
};

// Reads the variant whose header is lines[header]: the ruler, 40 framed rows, the bottom border
// and the column numbers must follow it exactly.
testing::AssertionResult mReadGrid(const std::vector<std::string>& lines, std::size_t header, tGrid& grid);

}  // namespace nMapTable
