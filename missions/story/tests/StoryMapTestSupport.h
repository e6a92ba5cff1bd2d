// What the story missions' map tests read from a map text: the frame of the map format at a size,
// and the drawing the framework's parser finds in it, one row of characters per grid row.
#pragma once

#include "Spec/MapCatalogue.h"
#include "Spec/MapVariant.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace nStoryMapTest {

// A digit every fifth place, another character between.
inline std::string mEveryFifth(int count, char between)
{
    std::string out;
    for (int i = 1; i <= count; ++i)
        out += i % 5 == 0 ? static_cast<char>('0' + i / 5 % 10) : between;
    return out;
}

// The lines of a whole map text in the format, around the rows of a drawing.
inline std::vector<std::string> mFramed(const std::string& mission, const std::vector<std::string>& rows,
                                        int width)
{
    std::vector<std::string> lines = {mission, "// " + mission + " Map",
                                      " +" + mEveryFifth(width, '_') + "+"};
    for (std::size_t r = 1; r <= rows.size(); ++r)
        lines.push_back(std::string(1, r % 5 == 0 ? static_cast<char>('0' + r / 5) : ' ') + "|" +
                        rows[r - 1] + "|");
    lines.push_back(" +" + std::string(width, '-') + "+");
    std::string numbers = "  " + mEveryFifth(width, ' ');
    numbers.erase(numbers.find_last_not_of(' ') + 1);
    lines.push_back(numbers);
    lines.push_back("///");
    return lines;
}

// The drawing as the framework's parser reads it: one row of characters per grid row.
struct tDrawing {
    std::vector<std::string> fRows;
    char mAt(int column, int row) const { return fRows[row - 1][column - 1]; }
    std::vector<std::pair<int, int>> mFind(char c) const
    {
        std::vector<std::pair<int, int>> cells;
        for (std::size_t r = 0; r < fRows.size(); ++r)
            for (std::size_t col = 0; col < fRows[r].size(); ++col)
                if (fRows[r][col] == c)
                    cells.emplace_back(static_cast<int>(col + 1), static_cast<int>(r + 1));
        return cells;
    }
};

// The drawing of a map text's one variant, with every row read and the size expected.
inline tDrawing mParse(const char* variantName, const char* const* lines, int width, int height)
{
    tMapCatalogue catalogue;
    const tMapVariant variant(variantName, lines, catalogue);
    EXPECT_EQ(variant.fMapText, nullptr) << "every row read";
    EXPECT_EQ(variant.fWidth, width);
    EXPECT_EQ(variant.fHeight, height);
    tDrawing drawing;
    drawing.fRows.assign(height, std::string(width, '.'));
    for (std::size_t i = 0; i < variant.fObjects.size(); ++i) {
        const tMapObject& object = variant.fObjects[i];
        const std::string line = lines[2 + 1 + object.fRow];
        drawing.fRows.at(object.fRow).at(object.fColumn) = line.at(2 + object.fColumn);
    }
    return drawing;
}

inline std::vector<std::string> mLinesOf(const char* const* table)
{
    std::vector<std::string> lines;
    for (; *table; ++table)
        lines.emplace_back(*table);
    return lines;
}

}  // namespace nStoryMapTest
