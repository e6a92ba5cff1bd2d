// The ASCII map parser and the catalogue: objects, kinds, positions and labels of small maps, the
// header rule, and malformed map text that must end the parse cleanly.
#include "Spec/MapCatalogue.h"
#include "Spec/MapVariant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A sample mission with three variants. "Space Map" is part of the earlier "Deep Space Map".
const char* const kSampleMap[] = {
    "SampleMission", "// Deep Space Map",
    " +____1____2+", " |G.g..1....|",
    " |..........|", " |...0@#..F.|",
    " |..........|", "5|.H..h....3|",
    " +----------+", "      1    2",
    "///",           "// Space Map",
    " +___+",        " |..I|",
    " |i..|",        " +---+",
    "///",           "// Short Row Map",
    " +____+",       " |J...|",
    " |...|",        " |K...|",
    " +----+",       "///",
    nullptr,
};

// One expected object. fChar is not stored in a tMapObject; it is compared with the character that
// drawnChars finds at the object's position.
struct tExpected {
    char fChar;
    std::int32_t fKind, fSubKind, fValue, fColumn, fRow;
    const char* fLabel;
};

// Compares in order: the parser lists objects row by row, left to right. `drawn` must hold one
// character per object, as drawnChars returns it.
void expectObjects(const tMapVariant& variant, const std::vector<tExpected>& expected,
                   const std::vector<char>& drawn)
{
    // A wrong size ends only this helper, before the loop can index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(variant.fObjects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const tMapObject& o = variant.fObjects[i];
        const tExpected& e = expected[i];
        SCOPED_TRACE(std::string("object ") + std::to_string(i) + " '" + e.fChar + "'");
        EXPECT_EQ(drawn[i], e.fChar);
        EXPECT_EQ(o.fKind, e.fKind);
        EXPECT_EQ(o.fSubKind, e.fSubKind);
        EXPECT_EQ(o.fCatalogueValue, e.fValue);
        EXPECT_EQ(o.fColumn, e.fColumn);
        EXPECT_EQ(o.fRow, e.fRow);
        EXPECT_EQ(o.fLabel, e.fLabel);
        EXPECT_EQ(o.fPlaced, 1);
    }
}

std::vector<char> drawnChars(const tMapVariant& variant, const char* const* table)
{
    // The character of each object, read back from the grid for the trace.
    std::vector<char> chars;
    // mFindHeader returns the index of the line after the header, which is the ruler. The variant
    // must have a header in `table`, since -1 would point at the wrong rows.
    const std::int32_t ruler =
        tMapVariant::mFindHeader(table, tMapVariant::kWholeTable, variant.fVariantName.c_str());
    for (const tMapObject& o : variant.fObjects) {
        const char* line = table[ruler + 1 + o.fRow];
        // Columns count from the cell after the first bar, which skips a row label such as '5'.
        // The row must contain a bar, or strchr returns null.
        chars.push_back(std::strchr(line, '|')[1 + o.fColumn]);
    }
    return chars;
}

}  // namespace

TEST(MapCatalogue, DefaultsFollowTheFixedCharacterTable)
{
    tMapCatalogue catalogue;
    // 20 capitals from G to Z, 20 small letters from g to z, 10 digits and 30 single characters
    // make 80. The list below tests only the ends of the ranges; the total covers what lies
    // between.
    EXPECT_EQ(catalogue.fCatalogueValues.size(), 80u);
    const std::vector<std::pair<char, std::int32_t>> values = {
        {'G', 0}, {'Z', 0}, {'g', 0}, {'z', 0}, {'0', 8}, {'9', 8},  {'@', 8},  {'(', 7},  {')', 7},
        {'!', 7}, {'[', 9}, {']', 9}, {'*', 9}, {'a', 9}, {'A', 9},  {':', 2},  {',', 2},  {'b', 2},
        {'B', 2}, {'&', 1}, {'?', 1}, {'c', 1}, {'C', 1}, {'<', 10}, {'>', 10}, {'d', 10}, {'D', 10},
        {'%', 6}, {'E', 6}, {'$', 3}, {'e', 3}, {'^', 4}, {'f', 4},  {'#', 11}, {'~', 5},  {'{', 21},
    };
    for (const auto& [c, value] : values) {
        const std::int32_t* held = catalogue.fCatalogueValues.mFind(c);
        // Stops before a null pointer is dereferenced if the character is absent.
        ASSERT_NE(held, nullptr) << c;
        EXPECT_EQ(*held, value) << c;
    }
    EXPECT_FALSE(catalogue.fCatalogueValues.mContains('F'));
    EXPECT_FALSE(catalogue.fCatalogueValues.mContains('.'));

    EXPECT_EQ(catalogue.fCatalogueLabels.size(), 10u);
    EXPECT_EQ(catalogue.mLabelOf('1'), "PL1");
    EXPECT_EQ(catalogue.mLabelOf('9'), "PL9");
    // Zero stands for the tenth label, so the ten digits cover PL1 to PL10.
    EXPECT_EQ(catalogue.mLabelOf('0'), "PL10");
    EXPECT_EQ(catalogue.mLabelOf('G'), "");  // looked up, so added with an empty label
    EXPECT_EQ(catalogue.fCatalogueLabels.size(), 11u);
}

TEST(MapVariant, FixedCharacterTable)
{
    // For letters the sub-kind is the distance from 'G' in the character set: 'Z' gives 19, 'g'
    // gives 32 and 'z' gives 51. Digits have kind 8 here, but a parsed map turns them into kind
    // 20. '\x80' is negative where char is signed and must still get the default of kind 0,
    // sub-kind -1.
    const std::vector<std::tuple<char, std::int32_t, std::int32_t>> kinds = {
        {'!', 7, 0},  {')', 7, 1},  {'(', 7, 2},     {'?', 1, 0},   {'C', 1, 0},   {'&', 1, 1},
        {'c', 1, 1},  {',', 2, 0},  {'B', 2, 0},     {':', 2, 1},   {'b', 2, 1},   {'$', 3, 0},
        {'e', 3, 0},  {'^', 4, 0},  {'f', 4, 0},     {'~', 5, 0},   {'%', 6, 0},   {'E', 6, 0},
        {'0', 8, 0},  {'7', 8, 7},  {'@', 8, 10},    {'[', 9, 0},   {'a', 9, 0},   {']', 9, 1},
        {'A', 9, 1},  {'*', 9, 2},  {'>', 10, 0},    {'D', 10, 0},  {'<', 10, 1},  {'d', 10, 1},
        {'#', 11, 0}, {'G', 17, 0}, {'Z', 17, 19},   {'g', 18, 32}, {'z', 18, 51}, {'{', 21, 0},
        {'F', 0, -1}, {'.', 0, -1}, {'\x80', 0, -1},
    };
    for (const auto& [c, kind, sub] : kinds) {
        const tMapVariant::tCharKind k = tMapVariant::mCharKind(c);
        EXPECT_EQ(k.fKind, kind) << c;
        EXPECT_EQ(k.fSubKind, sub) << c;
    }
}

TEST(MapVariant, ParsesObjectsWithKindsPositionsAndLabels)
{
    tMapCatalogue catalogue;
    // Must be set before the variant is built, because the parse copies the value into each
    // object.
    catalogue.fCatalogueValues['G'] = 16;  // the mission's own value for a start slot
    catalogue.fCatalogueValues['3'] = 5;   // and for a digit

    tMapVariant deep("Deep Space Map", kSampleMap, catalogue);
    // The width is the number of characters between the ruler's plus signs, digits included.
    EXPECT_EQ(deep.fWidth, 10);
    EXPECT_EQ(deep.fHeight, 5);
    EXPECT_EQ(deep.fVariantName, "Deep Space Map");
    EXPECT_EQ(deep.fMapText, nullptr) << "every row was read";
    // Dots produce no object: the first row has ten cells and gives three. The digit '3' takes the
    // mission's value 5 but keeps the label PL3, while the digits left alone have the default 8.
    expectObjects(deep,
                  {
                      {'G', 17, 0, 16, 0, 0, ""},
                      {'g', 18, 32, 0, 2, 0, ""},
                      {'1', 20, 20, 8, 5, 0, "PL1"},
                      {'0', 20, 20, 8, 3, 2, "PL10"},
                      {'@', 8, 10, 8, 4, 2, ""},
                      {'#', 11, 0, 11, 5, 2, ""},
                      {'F', 0, -1, 0, 8, 2, ""},
                      {'H', 17, 1, 0, 1, 4, ""},
                      {'h', 18, 33, 0, 4, 4, ""},
                      {'3', 20, 20, 5, 9, 4, "PL3"},
                  },
                  drawnChars(deep, kSampleMap));
    // A character the catalogue lacked is added with value 0; the row label '5' was not read.
    ASSERT_TRUE(catalogue.fCatalogueValues.mContains('F'));
    EXPECT_EQ(*catalogue.fCatalogueValues.mFind('F'), 0);
    // 80 defaults plus 'F'. 'G' and '3' were there already and only changed value, and the dots
    // added nothing.
    EXPECT_EQ(catalogue.fCatalogueValues.size(), 81u);
}

TEST(MapVariant, WholeHeaderNameWinsOverAnEarlierHeaderContainingIt)
{
    EXPECT_EQ(tMapVariant::mFindHeader(kSampleMap, tMapVariant::kWholeTable, "Space Map"), 12);
    EXPECT_EQ(tMapVariant::mFindHeader(kSampleMap, tMapVariant::kWholeTable, "Deep Space Map"), 2);
    // No header is exactly the name: the first header containing it.
    EXPECT_EQ(tMapVariant::mFindHeader(kSampleMap, tMapVariant::kWholeTable, "Space"), 2);
    // An empty name is contained in any header, so the first one is found.
    EXPECT_EQ(tMapVariant::mFindHeader(kSampleMap, tMapVariant::kWholeTable, ""), 2);
    EXPECT_EQ(tMapVariant::mFindHeader(kSampleMap, tMapVariant::kWholeTable, "Nebula Map"), -1);

    tMapCatalogue catalogue;
    tMapVariant space("Space Map", kSampleMap, catalogue);
    EXPECT_EQ(space.fWidth, 3);
    EXPECT_EQ(space.fHeight, 2);
    expectObjects(space, {{'I', 17, 2, 0, 2, 0, ""}, {'i', 18, 34, 0, 0, 1, ""}},
                  drawnChars(space, kSampleMap));
}

TEST(MapVariant, RowOneCellShortPlacesTheBarAndEndsTheParse)
{
    tMapCatalogue catalogue;
    // The ruler promises 4 cells but the second row has 3, so its closing bar is read as the cell
    // in column 3. No bar follows it, and the parse stops there.
    tMapVariant shortRow("Short Row Map", kSampleMap, catalogue);
    EXPECT_EQ(shortRow.fWidth, 4);
    // The height is measured separately, so it also counts the row of 'K' that is never read.
    EXPECT_EQ(shortRow.fHeight, 3);
    EXPECT_EQ(shortRow.fMapText, kSampleMap) << "the grid was not read to its end";
    ASSERT_EQ(shortRow.fObjects.size(), 2u);  // 'J', then the short row's bar; 'K' is not read
    EXPECT_EQ(shortRow.fObjects[0].fKind, 17);
    EXPECT_EQ(shortRow.fObjects[1].fKind, 0);
    EXPECT_EQ(shortRow.fObjects[1].fSubKind, -1);
    EXPECT_EQ(shortRow.fObjects[1].fColumn, 3);
    EXPECT_EQ(shortRow.fObjects[1].fRow, 1);
    // The bar went through the same lookup as a real map character and was added to the catalogue
    // with value 0.
    EXPECT_EQ(*catalogue.fCatalogueValues.mFind('|'), 0);
}

// A load reads each variant's grid once and builds every later record's variant from it: each
// build gives every cell of a character its own place, and adds what the catalogue lacks again.
TEST(MapVariant, OneGridBuildsTheSameVariantIntoEveryCatalogue)
{
    const char* const table[] = {"M",       "// Repeat Map", " +____+", " |FF1F|",
                                 " |1GG.|", " +----+",       "///",     nullptr};
    // Reading the grid needs no catalogue; values and labels come in only with mBuild, which is
    // why one grid can serve several catalogues.
    const tMapVariant::tGrid grid = tMapVariant::mReadGrid("Repeat Map", table);
    EXPECT_TRUE(grid.fComplete);
    // The second round uses the same grid with a fresh catalogue, so anything the first build
    // changed in the grid would show here.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        tMapCatalogue catalogue;
        catalogue.fCatalogueValues['G'] = 16;
        tMapVariant variant;
        variant.mBuild("Repeat Map", table, grid, catalogue);
        EXPECT_EQ(variant.fVariantName, "Repeat Map");
        EXPECT_EQ(variant.fWidth, 4);
        EXPECT_EQ(variant.fHeight, 2);
        EXPECT_EQ(variant.fMapText, nullptr);
        expectObjects(variant,
                      {
                          {'F', 0, -1, 0, 0, 0, ""},
                          {'F', 0, -1, 0, 1, 0, ""},
                          {'1', 20, 20, 8, 2, 0, "PL1"},
                          {'F', 0, -1, 0, 3, 0, ""},
                          {'1', 20, 20, 8, 0, 1, "PL1"},
                          {'G', 17, 0, 16, 1, 1, ""},
                          {'G', 17, 0, 16, 2, 1, ""},
                      },
                      drawnChars(variant, table));
        ASSERT_TRUE(catalogue.fCatalogueValues.mContains('F')) << "the character the catalogue lacked";
        // 'F' occurs three times but is added once: 80 + 1.
        EXPECT_EQ(catalogue.fCatalogueValues.size(), 81u);
    }
    // A grid read only in part keeps the table in the variant built from it.
    tMapCatalogue catalogue;
    tMapVariant partial;
    // This grid stops at the short row, so the build gives the same two objects and kept text as
    // the direct constructor does above.
    partial.mBuild("Short Row Map", kSampleMap, tMapVariant::mReadGrid("Short Row Map", kSampleMap),
                   catalogue);
    EXPECT_EQ(partial.fMapText, kSampleMap);
    EXPECT_EQ(partial.fObjects.size(), 2u);
}

TEST(MapVariant, FortyByFortyGridWithRowLabels)
{
    // The ruler has 40 characters between its plus signs, eight of them digits, which count
    // towards the width but are not objects.
    std::vector<std::string> lines = {"Big", "// Big Map", " +____1____2____3____4____5____6____7____8+"};
    for (int row = 1; row <= 40; ++row) {
        std::string cells(40, '.');
        // Row 5 counted from 1 is row index 4, and it carries the label '1', so a label read as a
        // cell would add an object here.
        if (row == 5) {
            cells[4] = 'G';
        }
        // Each fifth row gets a digit before its bar: row 5 gets '1', row 40 gets '8'.
        lines.push_back(std::string(1, row % 5 == 0 ? char('0' + row / 5) : ' ') + "|" + cells + "|");
    }
    lines.push_back(" +" + std::string(40, '-') + "+");
    lines.push_back("///");
    // Pointers are taken only once `lines` is complete; a later push_back could move the strings
    // and leave the pointers dangling.
    std::vector<const char*> table;
    for (const std::string& line : lines) {
        table.push_back(line.c_str());
    }
    // The constructor is called below without a line count, so this null entry is what ends the
    // table.
    table.push_back(nullptr);

    tMapCatalogue catalogue;
    tMapVariant big("Big Map", table.data(), catalogue);
    EXPECT_EQ(big.fWidth, 40);
    EXPECT_EQ(big.fHeight, 40);
    EXPECT_EQ(big.fMapText, nullptr);
    // A single object shows that neither the eight row labels nor the ruler's digits were taken as
    // cells.
    ASSERT_EQ(big.fObjects.size(), 1u);
    EXPECT_EQ(big.fObjects[0].fColumn, 4);
    EXPECT_EQ(big.fObjects[0].fRow, 4);
}

// Malformed map text: each case ends the parse cleanly with the given result.
TEST(MapVariant, MalformedTextEndsTheParseCleanly)
{
    // These strings must outlive the cases, which keep only pointers to their text.
    const std::string hugeRuler = " +" + std::string(200000, '_') + "+";
    const std::string wideRuler = " +" + std::string(70000, '_') + "+";
    const std::string wideRow = "|" + std::string(69999, '.') + "G|";
    struct tCase {
        const char* fWhat;
        std::vector<const char*> fLines;  // no null entry is added: the count bounds the table
        std::int32_t fWidth, fHeight;
        std::size_t fObjects;
        // True when the parse stopped before the last measured row or found no header. A ruler
        // without rows leaves nothing unread, so there the text is not kept.
        bool fTextKept;
    };
    // The height counts the lines after the ruler up to a border or the table's end, whatever they
    // hold: blank lines, rows without a bar and even "///" count. So "no ruler" takes its first
    // row as the ruler and gets width 0 and height 1. With the huge ruler, the row's text ends the
    // parse long before 200000 cells: two letters and the bar make 3 objects.
    const std::vector<tCase> cases = {
        {"no header", {"M", "// Other Map", " +__+", " |GG|", " +--+"}, 0, 0, 0, true},
        {"header is the last line", {"M", "// X Map"}, 0, 0, 0, true},
        {"ruler is the last line", {"M", "// X Map", " +__+"}, 2, 0, 0, false},
        {"lone plus as ruler", {"M", "// X Map", " +", " |GG|"}, 0, 1, 0, true},
        {"no ruler", {"M", "// X Map", " |GG|", " |GG|", " +--+"}, 0, 1, 0, true},
        {"row without a bar", {"M", "// X Map", " +__+", " GG", " |GG|"}, 2, 2, 0, true},
        {"row ends before its cells", {"M", "// X Map", " +____+", " |GG"}, 4, 1, 2, true},
        {"row lacks its closing bar", {"M", "// X Map", " +__+", " |GG", " |GG|"}, 2, 2, 2, true},
        {"empty row", {"M", "// X Map", " +__+", "", " |GG|"}, 2, 2, 0, true},
        {"separator inside the grid", {"M", "// X Map", " +__+", " |G.|", "///", " |G.|"}, 2, 3, 1, true},
        {"no bottom border, no terminator", {"M", "// X Map", " +__+", " |G.|", " |.g|"}, 2, 2, 2, false},
        {"huge ruler, short rows", {"M", "// X Map", hugeRuler.c_str(), " |GG|"}, 200000, 1, 3, true},
        {"row wider than 65535 columns",
         {"M", "// X Map", wideRuler.c_str(), wideRow.c_str()},
         70000,
         1,
         1,
         false},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        tMapCatalogue catalogue;
        // The count is needed because these tables have no null entry to stop at.
        tMapVariant variant("X Map", c.fLines.data(), catalogue, c.fLines.size());
        EXPECT_EQ(variant.fWidth, c.fWidth);
        EXPECT_EQ(variant.fHeight, c.fHeight);
        EXPECT_EQ(variant.fObjects.size(), c.fObjects);
        EXPECT_EQ(variant.fMapText != nullptr, c.fTextKept);
    }

    tMapCatalogue wideCatalogue;
    const std::vector<const char*> wide = {"M", "// X Map", wideRuler.c_str(), wideRow.c_str()};
    tMapVariant wideVariant("X Map", wide.data(), wideCatalogue, wide.size());
    ASSERT_EQ(wideVariant.fObjects.size(), 1u);
    // The column must not be cut to 16 bits, which would turn 69999 into 4463.
    EXPECT_EQ(wideVariant.fObjects[0].fColumn, 69999);

    // No table at all, and no name: nothing to read.
    tMapCatalogue catalogue;
    // A null name is taken as an empty one, and a null table gives an empty variant.
    tMapVariant none(nullptr, nullptr, catalogue);
    EXPECT_EQ(none.fWidth, 0);
    EXPECT_TRUE(none.fObjects.empty());
    EXPECT_EQ(none.fVariantName, "");
}

TEST(MapVariant, MeasureStaysInsideTheTable)
{
    // A null entry ends the table; nothing after it is read.
    const char* const table[] = {"M", "// X Map", " +__+", " |GG|", nullptr, " |GG|"};
    struct tCase {
        const char* fWhat;
        const char* const* fTable;
        std::size_t fLineCount;
        std::int32_t fRuler, fWidth, fHeight;
    };
    const std::vector<tCase> cases = {
        {"ruler and one row", table, tMapVariant::kWholeTable, 2, 2, 1},
        {"line count ends the rows", table, 3, 2, 2, 0},
        {"ruler on the null entry", table, tMapVariant::kWholeTable, 4, 0, 0},
        {"ruler past the null entry", table, tMapVariant::kWholeTable, 5, 0, 0},
        {"ruler past the line count", table, 2, 2, 0, 0},
        {"negative ruler", table, tMapVariant::kWholeTable, -1, 0, 0},
        {"no table", nullptr, tMapVariant::kWholeTable, 0, 0, 0},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        const tMapVariant::tSize size = tMapVariant::mMeasure(c.fTable, c.fLineCount, c.fRuler);
        EXPECT_EQ(size.fWidth, c.fWidth);
        EXPECT_EQ(size.fHeight, c.fHeight);
    }
}
