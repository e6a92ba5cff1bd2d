// Numbers in list and settings texts: the C library's reading rules, with safe ends.
#include "LineTokenizer.h"
#include "TextNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(TextNumbers, IntegersAsTheCLibraryReadsThem)
{
    struct tCase {
        const char* fText;
        std::int32_t fValue;
    };
    // The value is read in base 10 up to the first character that doesn't fit, so "2.9" is cut to
    // 2 rather than rounded, and "0x1A" stops at the x with 0. A sign needs a digit right after
    // it, which makes "- 5" zero. Twenty nines overflow even 64 bits, so clamping has to happen
    // while digits are read, not on a finished sum.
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
    // 1e39 fits a double but not a float, so it becomes infinity only on narrowing, while 1e999
    // already overflows the double. An exponent without digits is dropped, so "1e+" is 1. The
    // words inf and nan and the hex form, which strtod would accept, must give 0 here.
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

// Plain decimals are read without the C library; every one must give the C library's double,
// bit for bit, up to the longest it reads that way (15 digits, 22 after the point) and past it.
TEST(TextNumbers, PlainDecimalsGiveTheCLibrarysDoubleExactly)
{
    std::vector<std::string> texts = {
        "0",
        "-0",
        "0.1",
        "-0.3",
        "1.5",
        "123.456",
        "0.0000000000000000000001",
        "9.99",
        ".125",
        "7.",
        "+2.718281",
        "00012",
        "999999999999999",
        "99999999999999.9",
        "9999999999999999",
        "1.00000000000000000000001",
        "0.30000000000000004",
    };
    // Pseudo-random digits, 1 to 16 of them, with the point at every place.
    std::uint64_t state = 12345;
    for (int n = 0; n < 2000; ++n) {
        // Unsigned arithmetic wraps, so the sequence is the same on each run and a failure can be
        // repeated. The shift keeps the upper 53 bits, at most 9007199254740991, which has 16
        // digits.
        state = state * 6364136223846793005u + 1442695040888963407u;
        std::string text = std::to_string(state >> 11);
        text.resize(1 + n % 16);
        // Both ends are included: point 0 gives a text like ".123" and point equal to the size
        // gives "123.".
        for (std::size_t point = 0; point <= text.size(); ++point) {
            texts.push_back(text.substr(0, point) + "." + text.substr(point));
        }
    }
    for (const std::string& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const double read = nTextNumbers::mToDouble(text);
        // Comparing bytes tells -0 from 0, which == would treat as equal, and catches a difference
        // in the last bit.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << '"' << text << "\" " << read;
    }
}

TEST(TextNumbers, TruncationSaturatesAndNotANumberIsZero)
{
    // Truncation goes toward zero, so -1.9 gives -1 where rounding down would give -2. Casting an
    // out-of-range double to an integer is undefined in C++, so the limits must be applied before
    // the cast; NaN fails every ordered comparison and needs its own answer.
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
    // Four tabs make five fields: "a", an empty one, "b c", "7" and an empty one after the last
    // tab. Each call uses up one field whatever type it reads, so the order of the calls below
    // matters.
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
