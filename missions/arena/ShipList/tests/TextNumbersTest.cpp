// Numbers in list and settings texts: the C library's reading rules, with safe ends.
#include "LineTokenizer.h"
#include "TextNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(TextNumbers, IntegersAsTheCLibraryReadsThem)
{
    struct tCase {
        const char* fText;
        std::int32_t fValue;
    };
    const tCase cases[] = {
        {"125", 125},
        {"-20", -20},
        {"+7", 7},
        {"  \t42", 42},
        {"12\r\n", 12},
        {"36abc", 36},
        {"2.9", 2},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", std::numeric_limits<std::int32_t>::min()},
        {"0x1A", 0},
    };
    for (const tCase& c : cases) {
        EXPECT_EQ(nTextNumbers::mToInt32(c.fText), c.fValue) << '"' << c.fText << '"';
    }
}

TEST(TextNumbers, RealsAsTheCLibraryReadsThemWithoutPlatformForms)
{
    struct tCase {
        const char* fText;
        float fValue;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const tCase cases[] = {
        {"1.1", 1.1f},   {"  2.5x", 2.5f}, {"-0.25", -0.25f}, {".5", 0.5f},    {"5.", 5.0f},
        {"1e2", 100.0f}, {"1e", 1.0f},     {"1e+", 1.0f},     {"2E-1", 0.2f},  {"", 0.0f},
        {"abc", 0.0f},   {".", 0.0f},      {"inf", 0.0f},     {"nan", 0.0f},   {"0x10", 0.0f},
        {"1e39", inf},   {"-1e39", -inf},  {"1e999", inf},    {"2.9\r", 2.9f},
    };
    for (const tCase& c : cases) {
        EXPECT_EQ(nTextNumbers::mToFloat(c.fText), c.fValue) << '"' << c.fText << '"';
    }
}

TEST(TextNumbers, TruncationSaturatesAndNotANumberIsZero)
{
    EXPECT_EQ(nTextNumbers::mTruncateToInt32(2.9), 2);
    EXPECT_EQ(nTextNumbers::mTruncateToInt32(-1.9), -1);
    EXPECT_EQ(nTextNumbers::mTruncateToInt32(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(nTextNumbers::mTruncateToInt32(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(nTextNumbers::mTruncateToInt32(std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(nTextNumbers::mTruncateToInt32(std::nan("")), 0);
}

TEST(LineTokenizer, FieldsBetweenTabsAndEmptyFieldsPastTheEnd)
{
    tLineTokenizer fields("a\t\tb c\t7\t");
    EXPECT_EQ(fields.mNextText(), "a");
    EXPECT_EQ(fields.mNextText(), "");
    EXPECT_EQ(fields.mNextText(), "b c");
    EXPECT_EQ(fields.mNextInt(), 7);
    EXPECT_EQ(fields.mNextText(), "");  // after the last tab
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fields.mNextText(), "");
        EXPECT_EQ(fields.mNextInt(), 0);
        EXPECT_EQ(fields.mNextFloat(), 0.0f);
    }
    tLineTokenizer empty("");
    EXPECT_EQ(empty.mNextText(), "");
    EXPECT_EQ(empty.mNextText(), "");
}

}  // namespace
