// The exception family: descriptions, file and line, copies, tErrInfo's texts, and the records
// the reports write to the error stream.
#include "Exception/ErrInfo.h"
#include "Exception/Exception.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace nException;

namespace {
const char* const kModule = "Common\\DataStore\\DataStoreBuffer";
}

TEST(Exception, DescriptionsFileAndLine)
{
    const tInvalidAccess access("tOSVersion::_OS_InterlockedCompareExchange", "OSVersion", 354);
    // The trailing blank belongs to the description; in a report it stands before another blank,
    // giving the two before "in" that NullPrefixWritesAnEmptyFirstLine expects.
    EXPECT_STREQ(access.mGetDescription(), "Invalid access of a function ");
    EXPECT_STREQ(access.mGetFunction(), "tOSVersion::_OS_InterlockedCompareExchange");
    EXPECT_STREQ(access.mGetFile(), "OSVersion");
    EXPECT_EQ(access.mGetLine(), 354);
    EXPECT_STREQ(tOutOfBounds("tBuffer", 0, 8, 9, kModule, 129).what(), "Out of bounds");
    EXPECT_STREQ(tValidationFailed("x > 0", "Optex", 148).what(), "Validate");

    const std::exception& asStandard = access;
    EXPECT_STREQ(asStandard.what(), "Invalid access of a function ");
}

TEST(Exception, CopyKeepsItsOwnDescription)
{
    std::string text = "Out of bounds";
    tBaseException* original = new tBaseException(text.c_str(), kModule, 129);
    // Changing the text and deleting the original leaves the copy nothing to borrow: it must hold
    // characters of its own.
    text = "changed";
    const tBaseException copy(*original);
    delete original;
    EXPECT_STREQ(copy.what(), "Out of bounds");
    EXPECT_STREQ(copy.mGetFile(), kModule);
    EXPECT_EQ(copy.mGetLine(), 129);

    const tOutOfBounds bounds("tBuffer", 0, 8, 9, kModule, 129);
    const tOutOfBounds boundsCopy = bounds;
    EXPECT_EQ(boundsCopy.mGetIndex(), 9);
    EXPECT_EQ(boundsCopy.mGetHigh(), 8);
}

TEST(ErrInfo, WhereAndMessageTexts)
{
    const tErrInfo info("SCRIPTS\\Shared\\Source\\Network\\NetMsgClass", 212,
                        "tNetMsg::mStream(): Don't know how to stream this!\n");
    EXPECT_STREQ(info.fWhere, "Line:   212, Module: SCRIPTS\\Shared\\Source\\Network\\NetMsgClass\n");
    EXPECT_STREQ(info.fMessage, "tNetMsg::mStream(): Don't know how to stream this!\n");

    EXPECT_STREQ(tErrInfo("m", 7, "%d of %s", 3, "five").fMessage, "3 of five");

    // Both inputs are longer than the texts may be. They are cut to 511 and 1023 characters, which
    // with the terminator make 512 and 1024 bytes.
    const std::string longModule(600, 'm');
    const std::string longText(2000, 't');
    const tErrInfo cut(longModule.c_str(), 1, "%s", longText.c_str());
    EXPECT_EQ(std::strlen(cut.fWhere), 511u);
    EXPECT_EQ(std::strlen(cut.fMessage), 1023u);
}

class ExceptionReport : public tLogCaptureTest {};

TEST_F(ExceptionReport, OutOfBoundsRecordHasFourLines)
{
    tOutOfBounds("tBuffer", 0, 8, 9, kModule, 129).mReport("Reading the strength");
    const auto lines = mDebuggerLines();
    // One record is one entry here, however many newlines it holds.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string("Error!: Reading the strength\n"
                                    "Exception: Out of bounds in \n") +
                            kModule + "(129)\n\n\n");
}

TEST_F(ExceptionReport, NullPrefixWritesAnEmptyFirstLine)
{
    tInvalidAccess("f", "OSVersion", 354).mReport(nullptr);
    const auto lines = mDebuggerLines();
    ASSERT_EQ(lines.size(), 1u);
    // A null prefix counts as an empty one, so the heading is followed directly by the newline.
    EXPECT_EQ(lines[0], "Error!: \nException: Invalid access of a function  in \nOSVersion(354)\n\n\n");
}

TEST_F(ExceptionReport, ValidationRecordEndsAfterTheParenthesis)
{
    tValidationFailed("sysInfo.dwNumberOfProcessors > 0", "Optex", 148).mReport(nullptr);
    const auto lines = mDebuggerLines();
    ASSERT_EQ(lines.size(), 1u);
    // The failed expression and its place are added after the common text, so a single newline
    // ends the record where the out-of-bounds report has three in a row.
    EXPECT_EQ(lines[0], "Error!: \nException: Validate in \nOptex(148)\n\n"
                        "sysInfo.dwNumberOfProcessors > 0 failed the validate in Optex(148)\n");
}

TEST_F(ExceptionReport, PrintAloneEndsNoRecord)
{
    // mPrint only puts text into the stream, and nothing reaches the debugger until something ends
    // the record; mReport in the tests above does both.
    tOutOfBounds("tBuffer", 0, 8, 9, kModule, 129).mPrint("first");
    EXPECT_TRUE(mDebuggerLines().empty());
    // The mark ends the pending record, so the text printed earlier comes out now, as one entry.
    gLogError << "%%";
    ASSERT_EQ(mDebuggerLines().size(), 1u);
    // rfind with position 0 can match at the start only, so this asks whether the record begins
    // with the text and leaves the rest open.
    EXPECT_EQ(mDebuggerLines()[0].rfind("Error!: first\n", 0), 0u);
}
