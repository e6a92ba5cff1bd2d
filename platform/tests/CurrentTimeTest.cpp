// The time: the clock's, or the pinned one while a time is pinned.
#include "platform/CurrentTime.h"

#include <gtest/gtest.h>

#include <ctime>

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
