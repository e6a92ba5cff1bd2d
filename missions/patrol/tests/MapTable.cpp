// Reading map text tables back for the data tests.
#include "MapTable.h"

namespace nMapTable {

// Turns a null-terminated table of map lines into strings, and one framed variant of it into a
// grid that can be searched and counted. mLinesOf comes first, then mReadGrid with the index of a
// header line, and mFind and mCounts work on the grid it fills. The three frame strings are
// compared character by character, blanks included.
const char* const kRuler = " +____1____2____3____4____5____6____7____8+";
const char* const kBottom = " +----------------------------------------+";
const char* const kColumnNumbers = "      1    2    3    4    5    6    7    8";

std::vector<std::string> mLinesOf(const char* const* table)
{
    std::vector<std::string> lines;
    for (; *table != nullptr; ++table)
        lines.emplace_back(*table);
    return lines;
}

// Needs a completely read grid, as mAt does not check its indices.
std::vector<std::pair<int, int>> tGrid::mFind(char c) const
{
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= kGridSize; ++row)
        for (int column = 1; column <= kGridSize; ++column)
            if (mAt(column, row) == c)
                cells.emplace_back(column, row);
    return cells;
}

std::map<char, int> tGrid::mCounts() const
{
    std::map<char, int> counts;
    for (const std::string& row : fRows)
        for (char c : row)
            if (c != '.')
                ++counts[c];
    return counts;
}

testing::AssertionResult mReadGrid(const std::vector<std::string>& lines, std::size_t header, tGrid& grid)
{
    const std::size_t end = header + 1 + 1 + kGridSize + 2;  // ruler, rows, bottom, column numbers
    if (end > lines.size())
        return testing::AssertionFailure() << "the table ends inside the grid";
    const std::string& name = lines[header];
    if (lines[header + 1] != kRuler)
        return testing::AssertionFailure() << name << ": ruler is \"" << lines[header + 1] << "\"";
    grid.fRows.clear();
    for (int row = 1; row <= kGridSize; ++row) {
        const std::string& line = lines[header + 1 + row];
        // Every fifth row carries a digit: row 5 has '1', row 40 has '8'.
        const char label = row % 5 == 0 ? static_cast<char>('0' + row / 5) : ' ';
        // The length of 43 is tested first, so the character accesses after it are within the
        // line.
        if (line.size() != 2 + kGridSize + 1 || line[0] != label || line[1] != '|' || line.back() != '|')
            return testing::AssertionFailure() << name << ": row " << row << " is \"" << line << "\"";
        // Rows are stored as they pass, so a failure further down leaves the grid partly filled.
        grid.fRows.push_back(line.substr(2, kGridSize));
    }
    if (lines[header + 2 + kGridSize] != kBottom)
        return testing::AssertionFailure() << name << ": no bottom border after row " << kGridSize;
    if (lines[header + 3 + kGridSize] != kColumnNumbers)
        return testing::AssertionFailure() << name << ": no column numbers after the border";
    return testing::AssertionSuccess();
}

}  // namespace nMapTable
