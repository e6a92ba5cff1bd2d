// The standard generator's sequence: the C runtime's of the game's platform, in both builds.
#include "Script/StandardRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Draws runs of values from the shared generator and compares them with fixed sequences and with a
// second run from the same seed. Both tests seed before drawing, because the generator keeps one
// state for the whole program and draw() carries on from wherever the last call left it.
std::vector<std::int32_t> draw(int count)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(nStandardRandom::mNext());
    }
    return values;
}

TEST(StandardRandom, SeedsGiveThePlatformSequence)
{
    struct tCase {
        std::uint32_t fSeed;
        std::vector<std::int32_t> fValues;
    };
    // Seed 1 gives the state 214013 + 2531011 = 2745024, and 2745024 >> 16 is 41, the first value.
    const tCase cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {0, {38, 7719, 21238, 2437, 8855}},
        {0xFFFFFFFFu, {35, 29739, 3374, 11141, 31308}},  // the state wraps at 2^32
    };
    for (const tCase& c : cases) {
        nStandardRandom::mSeed(c.fSeed);
        EXPECT_EQ(draw(5), c.fValues) << "seed " << c.fSeed;
    }
}

TEST(StandardRandom, ValuesStayInRangeAndRepeatUnderOneSeed)
{
    nStandardRandom::mSeed(1234567);
    const std::vector<std::int32_t> first = draw(1000);
    for (std::int32_t value : first) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, nStandardRandom::kMax);
    }
    nStandardRandom::mSeed(1234567);
    EXPECT_EQ(draw(1000), first);
}

}  // namespace
