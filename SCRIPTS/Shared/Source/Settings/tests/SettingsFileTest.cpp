// The settings reader on whole files: the line after a section header in every line-end form, the
// files that hold no such line, and the number read from that line.
#include "Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Checks the settings reader at three levels: finding a line in a buffer, parsing a number from a
// line, and reading a number from a real file. The first two run tables of cases on memory alone.
// The last writes scripts.ini under the current folder for each case and removes the assets folder
// before and after, so it must run where that folder may be deleted.
TEST(SettingsFile, TheLineAfterTheHeaderWhateverItsLineEnds)
{
    const std::string longLine(300, 'y');
    // The binary rows give their length, since a string built from the bare literal would end at
    // its first zero byte. In the row with 300 brackets the line is cut to 255 of them, and the
    // header behind them is skipped with the rest.
    const struct {
        const char* fLabel;
        std::string fFile;
        bool fFound;
        std::string fLine;
    } cases[] = {
        {"LF", "[Arena01]\nTime=3\n[Arena05]\nTimeLimit=5\n", true, "TimeLimit=5"},
        {"CRLF", "[Arena01]\r\nTime=3\r\n[Arena05]\r\nTimeLimit=5\r\n", true, "TimeLimit=5"},
        {"unterminated last line", "[Arena05]\nTimeLimit=7", true, "TimeLimit=7"},
        {"the first header counts", "[Arena05]\n9\n[Arena05]\n8\n", true, "9"},
        {"whatever the next line is", "[Arena05]\n[Other]\nx=4\n", true, "[Other]"},
        {"an empty line follows", "[Arena05]\n\nx=4\n", true, ""},
        {"long line cut", "[Arena05]\n" + longLine + "\n", true, longLine.substr(0, 255)},
        {"no section", "[Arena01]\nTime=3\n", false, ""},
        {"header is the last line", "x=1\n[Arena05]\n", false, ""},
        {"header is the last line without LF", "x=1\n[Arena05]", false, ""},
        {"empty file", "", false, ""},
        {"header must be the whole line", " [Arena05]\n5\n[Arena05] \n6\n", false, ""},
        {"header inside a long line", std::string(300, '[') + "[Arena05]\n5\n", false, ""},
        {"binary bytes", std::string("\0\xff[Arena05]\n\0\n", 15), false, ""},
        {"binary bytes then the header", std::string("\0\xff\n[Arena05]\n\x01=3\n", 17), true, "\x01=3"},
    };
    for (const auto& c : cases) {
        // The old text proves that a failed search clears the line: rows without a match expect
        // "".
        std::string line = "stale";
        EXPECT_EQ(nSettingsFile::mLineAfter(c.fFile.data(), c.fFile.size(), "[Arena05]", line), c.fFound)
            << c.fLabel;
        EXPECT_EQ(line, c.fLine) << c.fLabel;
    }
    std::string line;
    EXPECT_FALSE(nSettingsFile::mLineAfter(nullptr, 10, "[Arena05]", line));
}

TEST(SettingsFile, TheNumberAfterTheFirstEqualsSign)
{
    // Only the first '=' counts: "a=b=3" starts parsing at 'b' and fails, while "a=3=b" gives 3. A
    // leading zero does not mean octal, so "=099" is 99.
    const struct {
        const char* fLine;
        bool fFound;
        std::int32_t fValue;
    } cases[] = {
        {"TimeLimit=5", true, 5},
        {"TimeLimit = 45 minutes", true, 45},
        {"12", true, 12},
        {"a=b=3", false, 0},
        {"a=3=b", true, 3},
        {"=099", true, 99},
        {"TimeLimit=", false, 0},
        {"TimeLimit=abc", false, 0},
        {"", false, 0},
        {"x=-5", true, -5},
        {"x=+7", true, 7},
        {"x=-", false, 0},
        {"x=99999999999999", true, INT32_MAX},
    };
    for (const auto& c : cases) {
        std::int32_t value = -1234;
        EXPECT_EQ(nSettingsFile::mLeadingNumber(c.fLine, value), c.fFound) << c.fLine;
        if (c.fFound) {
            EXPECT_EQ(value, c.fValue) << c.fLine;
        }
    }
}

// The file in the working folder: its number in range, else the fallback, and a file that is
// missing or too large to be read whole.
TEST(SettingsFile, ReadsTheNumberFromTheWorkingFolderOrFallsBack)
{
    namespace fs = std::filesystem;
    fs::remove_all("assets");
    auto read = [] { return nSettingsFile::mReadNumber(nSettingsFile::kScriptsIni, "[Arena05]", 1, 99, 20); };
    EXPECT_EQ(read(), 20) << "no file";
    fs::create_directories(fs::path("assets") / "scripts");
    // Binary mode keeps the line ends exactly as the case spells them. The temporary stream closes
    // at the end of the statement, so the text is on disk before read() opens the file.
    auto write = [](const std::string& text) {
        std::ofstream(fs::path("assets") / "scripts" / "scripts.ini", std::ios::binary) << text;
    };
    // The limits 1 and 99 are inclusive. In the last row the header and its line take 22 bytes,
    // which fit in the 30 left free; with the full padding the header starts just past the part
    // that is read.
    const struct {
        std::string fFile;
        std::int32_t fLimit;
    } cases[] = {
        {"[Arena05]\r\nTimeLimit=5\r\n", 5},
        {"[Arena05]\nTimeLimit=99\n", 99},
        {"[Arena05]\nTimeLimit=100\n", 20},
        {"[Arena05]\nTimeLimit=0\n", 20},
        {"[Arena05]\nTimeLimit=-3\n", 20},
        {"[Arena05]\nTimeLimit=soon\n", 20},
        {"", 20},
        {std::string(nSettingsFile::kMaxFileBytes, '\n') + "[Arena05]\nTimeLimit=5\n", 20},
        {std::string(nSettingsFile::kMaxFileBytes - 30, '\n') + "[Arena05]\nTimeLimit=5\n", 5},
    };
    for (const auto& c : cases) {
        write(c.fFile);
        EXPECT_EQ(read(), c.fLimit) << c.fFile.substr(0, 40);
    }
    fs::remove_all("assets");
}

}  // namespace
