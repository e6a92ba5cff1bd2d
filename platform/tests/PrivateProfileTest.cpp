// The ini lookup: one table of files and lookups, read by the text reader and through the build's
// lookup of a real file (under wine the system's own), which must agree.
#include "platform/PrivateProfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Each row of the table is looked up twice, once in the text held in memory and once through a
// file written for it, and both answers are held against the same expectation. The remaining tests
// cover what only the file lookup has: the length limit, the fallback and the way a path is
// resolved. The files are created in the current folder and removed by the test that wrote them.
struct tCase {
    const char* fWhat;
    std::string fText;
    const char* fSection;
    const char* fKey;
    const char* fExpected;  // null: not found
};

// A null expectation and an empty one differ: "k=" is found and gives "", while a missing key is
// not found and gives the fallback.
const tCase kCases[] = {
    {"plain", "[Arena01]\nera=2\nmission=6\n", "Arena01", "mission", "6"},
    {"CRLF line ends", "[Arena01]\r\nera=2\r\nmission=6\r\n", "Arena01", "mission", "6"},
    {"CRLF after the heading", "[UI]\r\nUIType=2.9\r\n", "UI", "UIType", "2.9"},
    {"no last line end", "[Arena01]\nera=3", "Arena01", "era", "3"},
    {"letter case of both names", "[ARENA01]\nMultiplier=1.5\n", "arena01", "MULTIPLIER", "1.5"},
    {"blanks around names and value", "  [ Arena01 ]  \n  era  =  1  \n", "Arena01", "era", "1"},
    {"quotes around the value", "[a]\nk=\"x y\"\n", "a", "k", "x y"},
    {"a lone quote stays", "[a]\nk=\"x\n", "a", "k", "\"x"},
    {"empty value", "[a]\nk=\n", "a", "k", ""},
    {"value holding '='", "[a]\nk=b=c\n", "a", "k", "b=c"},
    {"the first key of a name", "[a]\nk=1\nk=2\n", "a", "k", "1"},
    {"the key of another section", "[a]\nk=1\n[b]\nk=2\n", "b", "k", "2"},
    {"a key before any section", "k=1\n[a]\nj=2\n", "a", "k", nullptr},
    {"key missing", "[a]\nj=1\n", "a", "k", nullptr},
    {"section missing", "[b]\nk=1\n", "a", "k", nullptr},
    {"comment line", "[a]\n;k=1\nk=2\n", "a", "k", "2"},
    {"a section name that only begins alike", "[Arena012]\nera=1\n", "Arena01", "era", nullptr},
    {"empty file", "", "a", "k", nullptr},
};

// Binary mode keeps the line ends as the table spells them, so the CRLF rows really test CRLF. The
// returned path is absolute.
std::string writeFile(const std::string& name, const std::string& text)
{
    const std::string path = (std::filesystem::current_path() / name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal ASSERT only compiles in a function returning void, hence the EXPECT followed by a
    // test of the pointer.
    EXPECT_NE(file, nullptr);
    if (file) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    return path;
}

TEST(PrivateProfile, TextReaderAndFileLookupAgreeOnEveryCase)
{
    for (const tCase& c : kCases) {
        SCOPED_TRACE(c.fWhat);
        // The marker shows that a failed lookup leaves the caller's string as it was.
        std::string value = "unchanged";
        const bool found = nPlatform::mFindProfileValue(c.fText, c.fSection, c.fKey, value);
        EXPECT_EQ(found, c.fExpected != nullptr);
        EXPECT_EQ(value, c.fExpected ? c.fExpected : "unchanged");

        const std::string path = writeFile("profile-case.ini", c.fText);
        // The limit of 63 is longer than any value in the table, so cutting plays no part here.
        EXPECT_EQ(nPlatform::mGetProfileString(path, c.fSection, c.fKey, "fallback", 63),
                  c.fExpected ? c.fExpected : "fallback");
        std::remove(path.c_str());
    }
}

// The limit counts characters without a terminator: 100 characters cut to 63 leave 63, "fallback"
// cut to 4 leaves "fall", and a limit of 0 leaves nothing.
TEST(PrivateProfile, ValuesAndFallbacksAreCutToTheLimit)
{
    const std::string path = writeFile("profile-long.ini", "[a]\nk=" + std::string(100, 'x') + "\n");
    EXPECT_EQ(nPlatform::mGetProfileString(path, "a", "k", "", 63), std::string(63, 'x'));
    EXPECT_EQ(nPlatform::mGetProfileString(path, "a", "missing", "fallback", 4), "fall");
    EXPECT_EQ(nPlatform::mGetProfileString(path, "a", "k", "", 0), "");
    std::remove(path.c_str());
}

// The bare name must find the file that writeFile put in the current folder. This matters on
// Windows, where GetPrivateProfileString looks for a name without a path in the Windows folder.
TEST(PrivateProfile, RelativePathIsReadFromTheCurrentFolder)
{
    const std::string path = writeFile("profile-relative.ini", "[a]\nk=here\n");
    EXPECT_EQ(nPlatform::mGetProfileString("profile-relative.ini", "a", "k", "", 63), "here");
    std::remove(path.c_str());
}

TEST(PrivateProfile, MissingFileGivesTheFallback)
{
    const std::string path = (std::filesystem::current_path() / "no-such-file.ini").string();
    EXPECT_EQ(nPlatform::mGetProfileString(path, "a", "k", "fallback", 63), "fallback");
}

}  // namespace
