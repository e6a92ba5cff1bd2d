// Reading map texts back for the data tests.
#include "MapGrid.h"

#include <algorithm>
#include <string>

namespace nMapGrid {

namespace {

// Every fifth column is numbered by its last digit of c / 5 (50 is "0" again); every fifth row by
// the whole of row / 5, so that the rows from 50 on are one character wider.
char mColumnDigit(int c)
{
    // Dividing before taking the remainder keeps this to one character at any width: column 35
    // gives 7, column 55 gives 11 % 10 = 1.
    return static_cast<char>('0' + (c / 5) % 10);
}

std::string mRuler(int size)
{
    // The leading blank stands over the row-label column. The result is always size + 3 characters
    // long, which mReadMaps uses in reverse to get the width from a ruler; size 10 gives "
    // +____1____2+", 13 characters.
    std::string ruler = " +";
    for (int c = 1; c <= size; ++c) {
        ruler += c % 5 == 0 ? mColumnDigit(c) : '_';
    }
    return ruler + "+";
}

// The column numbers under the grid, without trailing blanks.
std::string mColumnNumbers(int size)
{
    std::string line = "  ";
    for (int c = 1; c <= size; ++c) {
        line += c % 5 == 0 ? mColumnDigit(c) : ' ';
    }
    // Below five columns the line is all blanks; find_last_not_of then returns npos, npos + 1
    // wraps to 0 and the result is the empty string.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace

std::vector<std::pair<int, int>> tVariant::mFind(char c) const
{
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= fHeight; ++row) {
        for (int column = 1; column <= fSize; ++column) {
            if (mAt(column, row) == c) {
                // Pairs are column first, as tCell has them, although the scan runs row by row.
                cells.emplace_back(column, row);
            }
        }
    }
    return cells;
}

std::map<char, int> tVariant::mCounts() const
{
    std::map<char, int> counts;
    for (const std::string& row : fRows) {
        for (char c : row) {
            if (c != '.' && c != ' ') {
                ++counts[c];
            }
        }
    }
    return counts;
}

// Walks the table one variant at a time, with i on the variant's header and end on the line after
// its column numbers. The first mismatch returns a failure naming the spot, and the variants read
// before it stay in the output.
testing::AssertionResult mReadMaps(const char* const* table, const std::string& title,
                                   std::vector<tVariant>& variants)
{
    std::vector<std::string> lines;
    for (; *table; ++table) {
        lines.emplace_back(*table);
    }
    // The size test comes first because front() and back() need a line to look at, and it keeps
    // title and terminator two separate lines.
    if (lines.size() < 2 || lines.front() != title || lines.back() != "///") {
        return testing::AssertionFailure() << "the text does not run from \"" << title << "\" to \"///\"";
    }
    variants.clear();
    std::size_t i = 1;
    // The last line is the "///" already checked, so the loop stops there and lines[i + 1] exists
    // in every pass.
    while (i + 1 < lines.size()) {
        tVariant variant;
        if (lines[i].compare(0, 2, "//") != 0) {
            return testing::AssertionFailure() << "line " << i << " is no header: \"" << lines[i] << "\"";
        }
        // The name follows "//", blanks before it dropped.
        variant.fHeader = lines[i];
        // A header with nothing but blanks after "//" makes the search return npos; the min turns
        // that into the line's length, so the name is empty where substr would otherwise throw.
        variant.fName = lines[i].substr(std::min(lines[i].find_first_not_of(' ', 2), lines[i].size()));
        const std::string& ruler = lines.at(i + 1);
        // The width comes from the ruler alone, and the ruler is then rebuilt from it and
        // compared. If the header is the last line before "///", the terminator is taken as the
        // ruler: 3 - 3 = 0 columns, which is refused.
        variant.fSize = static_cast<int>(ruler.size()) - 3;
        if (variant.fSize <= 0 || ruler != mRuler(variant.fSize)) {
            return testing::AssertionFailure() << variant.fName << ": ruler \"" << ruler << "\"";
        }
        const std::string border = " +" + std::string(variant.fSize, '-') + "+";
        std::size_t bottom = i + 2;
        // Without a border the search stops on the terminator, so end lands past the last line and
        // the check below fails.
        while (bottom < lines.size() - 1 && lines[bottom] != border) {
            ++bottom;
        }
        variant.fHeight = static_cast<int>(bottom - i - 2);
        const std::size_t end = bottom + 2;
        if (end > lines.size() - 1 || variant.fHeight <= 0) {
            return testing::AssertionFailure() << variant.fName << ": the text ends inside the grid";
        }
        for (int row = 1; row <= variant.fHeight; ++row) {
            // Row 1 is two lines below the header, after the ruler, hence i + 1 + row.
            const std::string& line = lines[i + 1 + row];
            // Row 5 expects "1|", row 50 "10|" and row 7 " |", so the cells start at label.size()
            // and not at a fixed column.
            const std::string label = (row % 5 == 0 ? std::to_string(row / 5) : " ") + "|";
            if (line.size() != label.size() + static_cast<std::size_t>(variant.fSize) + 1 ||
                line.compare(0, label.size(), label) != 0 || line.back() != '|') {
                return testing::AssertionFailure()
                       << variant.fName << ": row " << row << " \"" << line << "\"";
            }
            variant.fRows.push_back(line.substr(label.size(), variant.fSize));
        }
        if (lines[bottom + 1] != mColumnNumbers(variant.fSize)) {
            return testing::AssertionFailure() << variant.fName << ": no bottom border and column numbers";
        }
        variants.push_back(variant);
        i = end;
    }
    return testing::AssertionSuccess();
}

std::vector<tVariant> mRead(const char* const* lines, const std::string& title)
{
    std::vector<tVariant> variants;
    // EXPECT lets the function go on to return a value; after a failed read the caller gets the
    // variants before the fault, perhaps none, and must not index blindly.
    EXPECT_TRUE(mReadMaps(lines, title, variants));
    return variants;
}

void mExpectLetters(const tVariant& variant, char first, const tCells& cells)
{
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const char letter = static_cast<char>(first + k);
        // Comparing with a list of one cell also fails a letter that is missing or stands twice.
        // With first 'A', cells[2] is the place of 'C'.
        EXPECT_EQ(variant.mFind(letter), tCells{cells[k]}) << variant.fName << " letter " << letter;
    }
}

void mExpectNames(const std::vector<tVariant>& variants, const char* const* names, std::int32_t count,
                  const std::vector<std::string>& expected)
{
    // Both sizes are asserted before the loop, since it indexes variants and names by the expected
    // list's length.
    ASSERT_EQ(variants.size(), expected.size());
    ASSERT_EQ(count, static_cast<std::int32_t>(expected.size()));
    for (std::size_t v = 0; v < expected.size(); ++v) {
        // The reader accepts any number of blanks after "//"; this line holds the header to
        // exactly one.
        EXPECT_EQ(variants[v].fHeader, "// " + expected[v]);
        EXPECT_EQ(variants[v].fName, expected[v]);
        EXPECT_STREQ(names[v], expected[v].c_str());
    }
}

std::vector<std::string> mFiveNames(const std::string& map)
{
    return {map, map + " -- Sun", map + " -- Asteroids", map + " -- Nebula", map + " -- BlackHole"};
}

}  // namespace nMapGrid
