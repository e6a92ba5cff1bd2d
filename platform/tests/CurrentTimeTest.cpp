// The time: the clock's, or the pinned one while a time is pinned.
#include "platform/CurrentTime.h"

#include <gtest/gtest.h>

#include <ctime>

// These tests compare the time functions with a pinned value and with fixed calendar fields, so
// they need no particular date on the machine. The pin is state shared by the whole process, so
// each test that sets it also takes it off. Pinning 0 must read back as 0, which shows that zero
// is a time like others and does not mean unpinned.
TEST(CurrentTime, PinnedTimeHoldsUntilUnpinned)
{
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_GE(nPlatform::mCurrentTime(), before);
    nPlatform::mPinCurrentTime(12345);
    EXPECT_EQ(nPlatform::mCurrentTime(), 12345);
    nPlatform::mPinCurrentTime(0);
    EXPECT_EQ(nPlatform::mCurrentTime(), 0);
    nPlatform::mUnpinCurrentTime();
    EXPECT_GE(nPlatform::mCurrentTime(), before);
}

// Calendar fields by hand: the epoch, a leap day, the last day of a leap year, a time before 1970.
TEST(CurrentTime, CalendarFieldsOfSeconds)
{
    struct tCase {
        std::int64_t seconds;
        nPlatform::tLocalTime expected;
    };
    // Years count from 1900, months and days of the year from 0. So 29 February 2000 is year 100,
    // month 1, and day 31 + 28 = 59 of the year.
    const tCase cases[] = {
        {0, {70, 0, 1, 0, 0, 0, 0}},
        {7, {70, 0, 1, 0, 0, 0, 7}},
        {951782400 + 3600 * 13 + 60 * 5, {100, 1, 29, 59, 13, 5, 0}},  // 2000-02-29 13:05
        {1735603200 + 86399, {124, 11, 31, 365, 23, 59, 59}},          // 2024-12-31 23:59:59
        {1735689600, {125, 0, 1, 0, 0, 0, 0}},                         // 2025-01-01
        {-1, {69, 11, 31, 364, 23, 59, 59}},
    };
    for (const tCase& c : cases) {
        const nPlatform::tLocalTime t = nPlatform::mCalendarTime(c.seconds);
        EXPECT_EQ(t.fYear, c.expected.fYear) << c.seconds;
        EXPECT_EQ(t.fMonth, c.expected.fMonth) << c.seconds;
        EXPECT_EQ(t.fDay, c.expected.fDay) << c.seconds;
        EXPECT_EQ(t.fDayOfYear, c.expected.fDayOfYear) << c.seconds;
        EXPECT_EQ(t.fHour, c.expected.fHour) << c.seconds;
        EXPECT_EQ(t.fMinute, c.expected.fMinute) << c.seconds;
        EXPECT_EQ(t.fSecond, c.expected.fSecond) << c.seconds;
    }
}

TEST(CurrentTime, PinnedTimeReadsAsUtc)
{
    // The pinned seconds must come back as 9:07 whatever time zone the machine is set to; a local
    // offset would shift the hour.
    nPlatform::mPinCurrentTime(1735689600 + 3600 * 9 + 60 * 7);  // 2025-01-01 09:07
    nPlatform::tLocalTime t{};
    ASSERT_TRUE(nPlatform::mLocalTime(t));
    nPlatform::mUnpinCurrentTime();
    EXPECT_EQ(t.fYear, 125);
    EXPECT_EQ(t.fDayOfYear, 0);
    EXPECT_EQ(t.fHour, 9);
    EXPECT_EQ(t.fMinute, 7);
    // With the pin off the fields come from the clock, so only success can be checked.
    EXPECT_TRUE(nPlatform::mLocalTime(t));
}
