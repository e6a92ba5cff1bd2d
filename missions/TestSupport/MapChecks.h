// A reader for the map-text tests: the grids of a mission's map text (a first line, then per map a
// "// <name>" header, a ruler, the grid rows between '|' borders, a closing ruler and a column-number
// line; "///" ends the list), and the cells of each character, 1-based (grid row, column).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nMapChecks {

struct tGrid {
    std::string fName;
    std::string fRuler;
    std::string fClosing;
    std::string fNumbers;
    std::vector<std::string> fRowLabels;  // the character before each row's first '|'
    std::vector<std::string> fRows;       // the cells between the borders
    bool fBordered = true;                // every row is "<label>|<cells>|"

    // Every cell of a character other than '.', in reading order.
    std::map<char, std::vector<std::pair<int, int>>> mCells() const
    {
        std::map<char, std::vector<std::pair<int, int>>> cells;
        for (std::size_t r = 0; r < fRows.size(); ++r) {
            for (std::size_t c = 0; c < fRows[r].size(); ++c) {
                if (fRows[r][c] != '.') {
                    cells[fRows[r][c]].emplace_back(static_cast<int>(r + 1), static_cast<int>(c + 1));
                }
            }
        }
        return cells;
    }
};

struct tMapText {
    std::string fFirstLine;
    std::vector<tGrid> fGrids;
    bool fEndsWithTerminator = false;
};

// Reads a null-terminated table of lines; grids are `rows` rows high.
inline tMapText mReadMapText(const char* const* lines, std::size_t rows)
{
    tMapText text;
    std::size_t i = 0;
    if (lines[i]) {
        text.fFirstLine = lines[i++];
    }
    while (lines[i] && std::string(lines[i]).rfind("// ", 0) == 0) {
        tGrid grid;
        grid.fName = std::string(lines[i++]).substr(3);
        grid.fRuler = lines[i] ? lines[i++] : "";
        for (std::size_t r = 0; r < rows && lines[i]; ++r) {
            const std::string row = lines[i++];
            const bool bordered = row.size() >= 3 && row[1] == '|' && row.back() == '|';
            grid.fBordered = grid.fBordered && bordered;
            grid.fRowLabels.push_back(row.substr(0, 1));
            grid.fRows.push_back(bordered ? row.substr(2, row.size() - 3) : row);
        }
        grid.fClosing = lines[i] ? lines[i++] : "";
        grid.fNumbers = lines[i] ? lines[i++] : "";
        text.fGrids.push_back(grid);
    }
    text.fEndsWithTerminator = lines[i] && std::string(lines[i]) == "///" && !lines[i + 1];
    return text;
}

}  // namespace nMapChecks
