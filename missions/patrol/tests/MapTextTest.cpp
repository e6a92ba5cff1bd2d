// The build step that turns a map file into kMapTextLines keeps every character and line as the
// file has them, also characters that mean something to CMake or to the compiler.
#include "MapTable.h"
#include "PatrolDataTables.h"

#include <gtest/gtest.h>

namespace {

TEST(MapText, KeepsEveryLineAndCharacterOfTheFile)
{
    const std::vector<std::string> expected = {
        "TrickyMap",
        "// A;B [x] \"q\" \\n\\",  // a line ending in a backslash continues nothing
        "",
        "+___+",
        " |;[]|",
    };
    EXPECT_EQ(nMapTable::mLinesOf(nTrickyMap::kMapTextLines), expected);
    EXPECT_EQ(nTrickyMap::kMapTextLines[expected.size()], nullptr);
}

}  // namespace
