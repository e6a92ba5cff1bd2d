// The log: records from pieces and tokens, levels and their labels, and the four destinations,
// each reached only when switched on.
#include "Log/Log.h"
#include "Log/LogStream.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

using nLog::tLog;
using nLog::tLogStream;

namespace {
// Drives the process-wide streams, and local ones built with level 0, and compares what the
// fixture captured with what reached standard output and a file. Pieces gather in a stream's
// buffer until the end token sends them as one record to the destinations switched on at that
// moment. The log instance is shared by the whole process, so the tests count on the fixture's
// teardown to undo the destinations they enable. A file that cannot be opened reads as empty text
// here, so a missing and an empty file compare alike.
std::string FileText(const std::string& name)
{
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

class Log : public tLogCaptureTest {};

TEST(LogLevels, Names)
{
    // The index is the level number. Level 0 has an empty label, and 7 lies just past the last
    // named level.
    const char* expected[] = {"", "Error!", "Warning", "Info", "Debug", "Audit Success", "Audit Failed", ""};
    for (int level = 0; level <= 7; ++level) {
        EXPECT_STREQ(tLog::mLevelName(level), expected[level]) << level;
    }
    EXPECT_STREQ(tLog::mLevelName(-1), "");
}

TEST_F(Log, PiecesUpToTheEndTokenFormOneRecord)
{
    // The two pieces come from separate statements; the record stays open between them.
    gLogError << "first piece";
    gLogError << ", second";
    EXPECT_TRUE(mDebuggerLines().empty()) << "nothing is sent before the end token";
    gLogError << std::endl;  // a flush does not end the record
    EXPECT_TRUE(mDebuggerLines().empty());
    // A direct call ends the record just as the piece "%%" does in the other tests.
    tLogStream::mEndRecord(gLogError);
    ASSERT_EQ(mDebuggerLines().size(), 1u);
    // Of the two newlines, the first is the one std::endl put into the text and the second closes
    // the record.
    EXPECT_EQ(mDebuggerLines()[0], "Error!: first piece, second\n\n");
    EXPECT_EQ(gLogError.mBuffer().mPendingRecord(), "");
}

TEST_F(Log, TokensAreWholePiecesOnly)
{
    tLogStream stream(0);
    // None of the three strings both starts and ends with '%', so they are kept as text, as is the
    // number: together they give "50% %xa%%b42". The lone '%' characters leave nothing behind and,
    // sent separately, do not add up to an end token.
    stream << "50%"
           << " %x"
           << "a%%b" << '%' << '%' << 42;
    EXPECT_TRUE(mDebuggerLines().empty()) << "two single '%' pieces are two ignored tokens";
    EXPECT_EQ(stream.mBuffer().mPendingRecord(), "50% %xa%%b42");
    stream << "%%x%";  // a token, but not the end token
    EXPECT_TRUE(mDebuggerLines().empty());
    stream << "%%";
    ASSERT_EQ(mDebuggerLines().size(), 1u);
    // Level 0 has no label, but the separator ": " is still written in front of the text.
    EXPECT_EQ(mDebuggerLines()[0], ": 50% %xa%%b42\n");
}

TEST_F(Log, LevelTokensOnAStreamWithoutFixedLevel)
{
    tLogStream general(0);
    general << "before any token"
            << "%%";
    general << "%warning%"
            << "careful"
            << "%%";
    // The level set by a token outlives the end of the record, so this one needs no token of its
    // own.
    general << "still a warning"
            << "%%";
    // The later of two level tokens wins; the first leaves no trace in the record.
    general << "%audit_fail%"
            << "%audit_success%"
            << "audited"
            << "%%";
    general << "%debug%"
            << "%info%"
            << "informed"
            << "%%";
    general << "%error%"
            << "broken"
            << "%%";
    const std::vector<std::string> expected = {": before any token\n",       "Warning: careful\n",
                                               "Warning: still a warning\n", "Audit Success: audited\n",
                                               "Info: informed\n",           "Error!: broken\n"};
    EXPECT_EQ(mDebuggerLines(), expected);
}

TEST_F(Log, FixedLevelIgnoresLevelTokens)
{
    // The token is swallowed even where it has no effect: it changes neither the level nor the
    // text.
    gLogError << "%info%"
              << "still an error"
              << "%%";
    gLogDebug << "%error%"
              << "debugging"
              << "%%";
    gLogWarning << "w"
                << "%%";
    gLogInfo << "i"
             << "%%";
    const std::vector<std::string> expected = {"Error!: still an error\n", "Debug: debugging\n",
                                               "Warning: w\n", "Info: i\n"};
    EXPECT_EQ(mDebuggerLines(), expected);
}

TEST_F(Log, RecordsReachExactlyTheDestinationsSwitchedOn)
{
    tLog* log = tLog::mInstance();
    const std::string fileName = "log_destinations.txt";
    // Removes what an interrupted run may have left, since the first phase expects the file to
    // read as empty.
    std::remove(fileName.c_str());

    // Only the debugger (switched on by the fixture).
    testing::internal::CaptureStdout();
    gLogWarning << "one"
                << "%%";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(fEvents.empty());
    EXPECT_EQ(FileText(fileName), "");

    // Everything.
    log->mSetConsole(true);
    log->mSetEventLog(true, "", "MissionScripts");
    // The first flag sends all records to the file, the second only errors; with both false the
    // file is off, as in the last phase.
    log->mSetFile(fileName, true, false);
    // Google Test allows one stdout capture at a time, so each phase starts its own and collects
    // it before the next.
    testing::internal::CaptureStdout();
    gLogWarning << "two"
                << "%%";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: two\n");
    ASSERT_EQ(fEvents.size(), 1u);
    EXPECT_EQ(fEvents[0].fSource, "MissionScripts");
    EXPECT_EQ(fEvents[0].fType, nPlatform::kEventWarning);
    EXPECT_EQ(fEvents[0].fCategory, 0);
    EXPECT_EQ(fEvents[0].fEventID, 0x400F0001u);
    EXPECT_EQ(fEvents[0].fText, "two") << "no level name in the event log";
    EXPECT_EQ(FileText(fileName), "Warning: two\n");
    // The debugger has received "one" and "two", as it stayed on through both phases.
    EXPECT_EQ(mDebuggerLines().size(), 2u);

    // Nothing: the record is formatted and dropped.
    log->mSetConsole(false);
    log->mSetEventLog(false, nullptr, nullptr);
    log->mSetDebugger(false);
    log->mSetFile(fileName, false, false);
    testing::internal::CaptureStdout();
    gLogError << "three"
              << "%%";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The counts and the file text must stand exactly where the second phase left them, which
    // shows that "three" went nowhere.
    EXPECT_EQ(fEvents.size(), 1u);
    EXPECT_EQ(mDebuggerLines().size(), 2u);
    EXPECT_EQ(FileText(fileName), "Warning: two\n");
    // Dropping a record still empties the buffer, otherwise its text would lead the next record.
    EXPECT_EQ(gLogError.mBuffer().mPendingRecord(), "");
    std::remove(fileName.c_str());
}

TEST_F(Log, FileAppendsAndCanTakeErrorsOnly)
{
    const std::string fileName = "log_errors.txt";
    {
        std::ofstream earlier(fileName);
        earlier << "earlier line\n";
    }
    tLog::mInstance()->mSetFile(fileName, false, true);
    gLogWarning << "not an error"
                << "%%";
    gLogError << "an error"
              << "%%";
    gLogError << "another"
              << "%%";
    // The old line survives because the log appends, and the warning is missing because only
    // errors were asked for.
    EXPECT_EQ(FileText(fileName), "earlier line\nError!: an error\nError!: another\n");

    tLog::mInstance()->mSetFile("no_such_directory/log.txt", true, false);
    gLogError << "lost"
              << "%%";  // the file cannot be opened: nothing is written, nothing fails
    std::remove(fileName.c_str());
}

TEST_F(Log, EventTypesByLevel)
{
    tLog::mInstance()->mSetEventLog(true, nullptr, nullptr);
    tLogStream general(0);
    general << "zero"
            << "%%";
    const struct {
        const char* fToken;
        std::uint16_t fType;
    } cases[] = {
        {"%error%", 1}, {"%warning%", 2}, {"%info%", 4}, {"%audit_success%", 8}, {"%audit_fail%", 16}};
    for (const auto& c : cases) {
        // Repeating a level token changes nothing. The record has no text at all, yet it still
        // produces a report.
        general << c.fToken << c.fToken << "%%";
    }
    gLogDebug << "debug"
              << "%%";
    // One report for level 0, five from the table and one for debug make seven.
    ASSERT_EQ(fEvents.size(), 7u);
    EXPECT_EQ(fEvents[0].fType, 0) << "level 0 is passed as type 0";
    // Report 0 belongs to the level 0 record, so table row i is found at i + 1.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(fEvents[i + 1].fType, cases[i].fType) << cases[i].fToken;
    }
    // Debug has no event type of its own and is reported as information.
    EXPECT_EQ(fEvents[6].fType, nPlatform::kEventInformation);

    // Switched off and on again: a fresh source, and no report through the old one.
    tLog::mInstance()->mSetEventLog(false, nullptr, nullptr);
    gLogError << "off"
              << "%%";
    tLog::mInstance()->mSetEventLog(true, "", "Again");
    gLogError << "on"
              << "%%";
    // "off" added nothing, so only "on" follows the seven earlier reports.
    ASSERT_EQ(fEvents.size(), 8u);
    EXPECT_EQ(fEvents[7].fSource, "Again");
    EXPECT_EQ(fEvents[7].fText, "on");
}

TEST_F(Log, ARecordHoldsTheStreamUntilItsEnd)
{
    // The first piece takes the stream for this thread, and the hold lasts beyond the statement
    // until "%%".
    gLogError << "a1";
    auto other = std::async(std::launch::async, [] {
        gLogError << "b1"
                  << "%%";
    });
    // EXPECT rather than ASSERT matters here: returning early would leave the record open, and the
    // destructor of the future would then wait forever for the blocked thread.
    EXPECT_EQ(other.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
        << "another thread waits while a record is open";
    gLogError << "a2"
              << "%%";
    // Waiting for the other thread is possible only after "%%" above has released the stream; in
    // the opposite order both threads would hang.
    other.get();
    const std::vector<std::string> expected = {"Error!: a1a2\n", "Error!: b1\n"};
    EXPECT_EQ(mDebuggerLines(), expected);
}

TEST_F(Log, RecordAbandonedByAnExceptionReleasesTheStream)
{
    try {
        gLogError << "half a record";
        throw std::runtime_error("the writer failed between pieces");
    } catch (const std::exception&) {
        // Discards the pieces gathered so far and gives up the hold on the stream. Without it the
        // thread started below would block, and "half a record" would stay pending.
        gLogError.mAbandonRecord();
    }
    auto other = std::async(std::launch::async, [] {
        gLogError << "whole"
                  << "%%";
    });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the stream stayed locked";
    other.get();
    ASSERT_EQ(mDebuggerLines().size(), 1u);
    EXPECT_EQ(mDebuggerLines()[0], "Error!: whole\n");
}

TEST_F(Log, AbandoningAnotherThreadsRecordDoesNothing)
{
    gLogError << "mine";
    // The call comes from a thread that does not own the open record, so both the text "mine" and
    // the hold survive and the record ends normally below.
    std::thread([] { gLogError.mAbandonRecord(); }).join();
    gLogError << "%%";
    ASSERT_EQ(mDebuggerLines().size(), 1u);
    EXPECT_EQ(mDebuggerLines()[0], "Error!: mine\n");
}
