// Files relative to the working folder: how each build spells a mission's path, which paths are
// refused, reads bounded to a size, and writes whole or not at all, each failure listed for the
// host.
#include "platform/WorkingFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

#ifdef _WIN32
// The first tests check how paths are spelled, refused, read and appended to, using files in the
// current folder. The later ones run in a folder of their own, so that its list of names can be
// compared before and after a write. Failures are brought about for real, with missing folders, a
// folder in the file's place or a limit on file size. A tUnwrittenFiles object stands for the
// listening host, and the list lasts as long as that object.
constexpr const char* kSep = "\\";
#else
constexpr const char* kSep = "/";
#endif

// The separator goes in front of each step but the first, so mJoin({"a", "b"}) gives "a/b" or
// "a\b" depending on the system.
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
    // Both slashes separate steps on either system, and empty steps and "." are dropped. Dots that
    // are only part of a name, as in "..x", are kept.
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
    // The list covers empty paths, rooted paths, drive letters and any step "..". Even "a/../b" is
    // refused, although it would end up inside the folder.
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
    // A file longer than the limit is not a failure: the first 4097 of its 10000 characters are
    // returned.
    EXPECT_TRUE(nPlatform::mReadWorkingFile(".\\working_file_test.txt", 4097, contents));
    EXPECT_EQ(contents.size(), 4097u);
    EXPECT_FALSE(nPlatform::mReadWorkingFile("no_such_file.txt", 100, contents));
    // A failed read empties the string, so text from an earlier read cannot be taken for the
    // file's.
    EXPECT_TRUE(contents.empty());
    std::remove("working_file_test.txt");
}

TEST(WorkingFile, AppendsGrowTheFileAndAFailedOpenWritesNothing)
{
    // Appending keeps what is there, so a file left by an earlier run would spoil the comparison.
    std::remove("working_append_test.txt");
    EXPECT_TRUE(nPlatform::mAppendWorkingFile("working_append_test.txt", "first\n"));
    EXPECT_TRUE(nPlatform::mAppendWorkingFile(".\\working_append_test.txt", "second"));
    // Appending nothing succeeds and adds nothing, as the comparison below shows.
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

// ---- Whole writes -------------------------------------------------------------------------------

namespace fs = std::filesystem;

// Binary mode shows the bytes as stored, so the "\r\n" of a text write on Windows stays visible.
std::string mContents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void mWrite(const fs::path& path, const std::string& text)
{
    // The stream is a temporary that ends with this statement, which closes the file before the
    // caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

// The names in a folder, to see that no temporary file is left beside a record.
std::set<std::string> mEntries(const fs::path& folder)
{
    // A set makes the comparison independent of the order in which the system lists the folder.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A fresh folder of the test's own, made current for its time.
class WholeWrites : public testing::Test {
protected:
    void SetUp() override
    {
        fOuter = fs::current_path();
        fFolder = fOuter / "whole_writes_test";
        // A run that was cut short may have left the folder behind with files in it.
        fs::remove_all(fFolder);
        fs::create_directory(fFolder);
        // The functions under test resolve their paths against the current folder, so it has to be
        // this one.
        fs::current_path(fFolder);
    }
    void TearDown() override
    {
        // The current folder is changed back first, since Windows does not remove a folder that is
        // in use as a process's current one.
        fs::current_path(fOuter);
        fs::remove_all(fFolder);
    }
    fs::path fOuter;
    fs::path fFolder;
};

TEST_F(WholeWrites, AReplacementWritesTheFileAnewAsTextAndLeavesNothingBeside)
{
    // The earlier text is longer than the new one, so any part of it left at the end of the file
    // would show.
    mWrite("record.txt", "an earlier record, longer than the new one\n");
    EXPECT_TRUE(nPlatform::mReplaceWorkingFile("record.txt", "one\ntwo\n"));
#ifdef _WIN32
    EXPECT_EQ(mContents("record.txt"), "one\r\ntwo\r\n") << "written as text";
#else
    EXPECT_EQ(mContents("record.txt"), "one\ntwo\n");
#endif
    // Replacing with an empty text still creates the file, which is why "new.txt" is expected in
    // the folder below.
    EXPECT_TRUE(nPlatform::mReplaceWorkingFile("new.txt", ""));
    // Unlike mReplaceWorkingFile, this call is given a full path.
    EXPECT_TRUE(nPlatform::mReplaceFile((fFolder / "other.txt").string(), "x"));
    EXPECT_EQ(mContents("other.txt"), "x");
    EXPECT_EQ(mEntries(fFolder), (std::set<std::string>{"new.txt", "other.txt", "record.txt"}));
}

#ifndef _WIN32
// A limit on the size of the files this process writes, as a full disk gives one: writes past it
// fail with EFBIG (the signal ignored) until the limit is lifted again.
class tFileSizeLimit {
public:
    explicit tFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &fBefore);
        // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
        fSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = fBefore;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~tFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &fBefore);
        std::signal(SIGXFSZ, fSignal);
    }
    // A copy would put the limit and the signal handler back a second time, and too early.
    tFileSizeLimit(const tFileSizeLimit&) = delete;
    tFileSizeLimit& operator=(const tFileSizeLimit&) = delete;

private:
    rlimit fBefore{};
    void (*fSignal)(int) = nullptr;
};
#endif

// Every way a write fails: the call says so, the earlier file stays as it was, no temporary file is
// left, and the host's list names the file once, as the caller gave it.
TEST_F(WholeWrites, AFailedWriteKeepsTheEarlierFileAndIsListedForTheHost)
{
    const std::string earlier = "an earlier record\n";
    // At 65536 bytes this is well past the limit of 4096 used below.
    const std::string large(64 * 1024, 'x');
    struct tCase {
        const char* fWhat;
        const char* fName;                 // as the caller gives it, and as the list names it
        std::function<void()> fPrepare;    // what stands in the folder before the write
        std::function<bool()> fWrite;
    };
    const tCase cases[] = {
        {"a replacement into a missing folder", "missing\\record.txt", [] {},
         [] { return nPlatform::mReplaceWorkingFile("missing\\record.txt", "new"); }},
        {"a replacement outside the working folder", "..\\record.txt", [] {},
         [] { return nPlatform::mReplaceWorkingFile("..\\record.txt", "new"); }},
        {"a replacement of a folder", "record.txt", [] { fs::create_directory("record.txt"); },
         [] { return nPlatform::mReplaceWorkingFile("record.txt", "new"); }},
        {"an append into a missing folder", "missing\\record.txt", [] {},
         [] { return nPlatform::mAppendWorkingFile("missing\\record.txt", "new"); }},
#ifndef _WIN32
        {"a replacement past the size limit", "record.txt", [&] { mWrite("record.txt", earlier); },
         [&] {
             // The limit ends when this lambda returns, so the checks that follow run without it.
             // The earlier record stays far below 4096 bytes.
             const tFileSizeLimit limit(4096);
             return nPlatform::mReplaceWorkingFile("record.txt", large);
         }},
        {"an append past the size limit", "record.txt", [&] { mWrite("record.txt", earlier); },
         [&] {
             // The file could still grow to 4096 bytes before the append fails, so the comparison
             // with the earlier record also shows that a partly written append is taken back.
             const tFileSizeLimit limit(4096);
             return nPlatform::mAppendWorkingFile("record.txt", large);
         }},
#endif
    };
    for (const tCase& c : cases) {
        // The previous case may have left a file or a folder of this name, and remove_all deals
        // with both.
        fs::remove_all("record.txt");
        c.fPrepare();
        // Taken after the preparation, so what the case itself put there does not count as left
        // behind.
        const std::set<std::string> before = mEntries(fFolder);
        const bool wasFile = fs::is_regular_file("record.txt");
        {
            // The list is kept in the outer folder, where it does not show up among the entries
            // being compared.
            const nPlatform::tUnwrittenFiles unwritten((fOuter / "whole_writes_test.unwritten").string());
            EXPECT_FALSE(c.fWrite()) << c.fWhat;
            // The same failure happens twice, yet the list below must hold the name once.
            EXPECT_FALSE(c.fWrite()) << c.fWhat << ", again";
            EXPECT_EQ(unwritten.mNames(), std::vector<std::string>{c.fName}) << c.fWhat;
        }
        EXPECT_EQ(mEntries(fFolder), before) << c.fWhat;
        // Only the cases with a size limit start from an existing file; in the others there is no
        // content to compare.
        if (wasFile) {
            EXPECT_EQ(mContents("record.txt"), earlier) << c.fWhat;
        }
    }
    EXPECT_FALSE(fs::exists(fOuter / "whole_writes_test.unwritten")) << "the list goes with its owner";
}

// Only while the host listens is a failure listed, and a write that succeeds never is.
TEST_F(WholeWrites, TheListHoldsOnlyTheFailuresWhileTheHostListens)
{
    const std::string list = (fOuter / "whole_writes_test.unwritten").string();
    // A list from an earlier run is put in place to show that a new owner does not take over its
    // names.
    mWrite(list, "left from an earlier run\n");
    EXPECT_FALSE(nPlatform::mReplaceWorkingFile("missing\\before.txt", "x"));
    {
        const nPlatform::tUnwrittenFiles unwritten(list);
        EXPECT_TRUE(unwritten.mNames().empty()) << "an earlier list is removed first";
        EXPECT_TRUE(nPlatform::mReplaceWorkingFile("written.txt", "x"));
        EXPECT_TRUE(nPlatform::mAppendWorkingFile("written.txt", "y"));
        EXPECT_FALSE(nPlatform::mReplaceWorkingFile("missing\\b.txt", "x"));
        EXPECT_FALSE(nPlatform::mAppendWorkingFile("missing\\a.txt", "x"));
        // The names come in the order of the failures, not sorted: "b" failed before "a". The two
        // successful writes to "written.txt" are not among them.
        EXPECT_EQ(unwritten.mNames(), (std::vector<std::string>{"missing\\b.txt", "missing\\a.txt"}));
    }
    EXPECT_FALSE(nPlatform::mReplaceWorkingFile("missing\\after.txt", "x"));
    // The failure after the owner's end must not create the file again.
    EXPECT_FALSE(fs::exists(list));
}

}  // namespace
