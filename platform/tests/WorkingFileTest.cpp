// Files relative to the working folder: how each build spells a mission's path, which paths are
// refused, and reads bounded to a size.
#include "platform/WorkingFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

#ifdef _WIN32
constexpr const char* kSep = "\\";
#else
constexpr const char* kSep = "/";
#endif

std::string mJoin(std::initializer_list<const char*> steps)
{
    std::string path;
    for (const char* step : steps) {
        path += path.empty() ? "" : kSep;
        path += step;
    }
    return path;
}

TEST(WorkingFile, PathsAreSpelledWithThisSystemsSeparator)
{
    const struct {
        const char* fPath;
        std::string fSpelled;
    } cases[] = {
        {"assets\\scripts\\scripts.ini", mJoin({"assets", "scripts", "scripts.ini"})},
        {"assets/scripts/scripts.ini", mJoin({"assets", "scripts", "scripts.ini"})},
        {"a\\\\b\\.\\c.txt", mJoin({"a", "b", "c.txt"})},
        {"report.txt", "report.txt"},
        {"..x\\y..", mJoin({"..x", "y.."})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nPlatform::mWorkingPath(c.fPath), c.fSpelled) << c.fPath;
    }
}

TEST(WorkingFile, PathsOutsideTheWorkingFolderAreRefused)
{
    for (const char* path : {"", "\\etc\\passwd", "/etc/passwd", "C:\\report.txt", "c:x", "..\\up.ini",
                             "assets\\..\\..\\up.ini", "a/../b"}) {
        EXPECT_EQ(nPlatform::mWorkingPath(path), "") << path;
        EXPECT_EQ(nPlatform::mOpenWorkingFile(path, "rb"), nullptr) << path;
    }
    EXPECT_EQ(nPlatform::mWorkingPath(nullptr), "");
}

TEST(WorkingFile, ReadsAreBoundedAndAMissingFileReadsNothing)
{
    std::FILE* out = nPlatform::mOpenWorkingFile("working_file_test.txt", "wb");
    ASSERT_NE(out, nullptr);
    const std::string text(10000, 'x');
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);

    std::string contents = "old";
    EXPECT_TRUE(nPlatform::mReadWorkingFile("working_file_test.txt", 1 << 20, contents));
    EXPECT_EQ(contents, text);
    EXPECT_TRUE(nPlatform::mReadWorkingFile(".\\working_file_test.txt", 4097, contents));
    EXPECT_EQ(contents.size(), 4097u);
    EXPECT_FALSE(nPlatform::mReadWorkingFile("no_such_file.txt", 100, contents));
    EXPECT_TRUE(contents.empty());
    std::remove("working_file_test.txt");
}

TEST(WorkingFile, AppendsGrowTheFileAndAFailedOpenWritesNothing)
{
    std::remove("working_append_test.txt");
    EXPECT_TRUE(nPlatform::mAppendWorkingFile("working_append_test.txt", "first\n"));
    EXPECT_TRUE(nPlatform::mAppendWorkingFile(".\\working_append_test.txt", "second"));
    EXPECT_TRUE(nPlatform::mAppendWorkingFile("working_append_test.txt", ""));
    std::string contents;
    ASSERT_TRUE(nPlatform::mReadWorkingFile("working_append_test.txt", 1000, contents));
#ifdef _WIN32
    EXPECT_EQ(contents, "first\r\nsecond") << "written as text";
#else
    EXPECT_EQ(contents, "first\nsecond");
#endif
    std::remove("working_append_test.txt");
    EXPECT_FALSE(nPlatform::mAppendWorkingFile("no_such_folder\\x.txt", "lost"));
    EXPECT_FALSE(nPlatform::mAppendWorkingFile("..\\x.txt", "lost"));
}

}  // namespace
