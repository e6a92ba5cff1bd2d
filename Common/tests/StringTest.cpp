// tString: growth rule, the 49,999-unit limit, substrings, searches, ordering and checked positions.
#include "String/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Exercises tString through its own calls and compares the contents as byte strings. Narrow reads
// unit by unit through the checked mAt and keeps the low byte of each, so it suits only texts
// whose units fit in one byte. ThrownText takes a plain function pointer, hence the lambdas
// without captures, and returns the text thrown; if nothing is thrown it returns an empty string,
// which then fails the comparison.
std::string Narrow(const tString& s)
{
    std::string out;
    for (std::int32_t i = 0; i < s.mLength(); ++i) {
        out.push_back(static_cast<char>(s.mAt(i)));
    }
    return out;
}

std::string ThrownText(void (*action)())
{
    try {
        action();
    } catch (const char* text) {
        return text;
    }
    return "";
}
}  // namespace

TEST(String, GrowthRule)
{
    // The pairs stand on both sides of the changes at 50 and 1000. 49 gives 99, which is 2 * 49 +
    // 1, while 50 gives 10 and 999 gives 199, a fifth rounded down.
    const std::pair<int, int> cases[] = {{0, 1}, {49, 99}, {50, 10}, {999, 199}, {1000, 50}};
    for (auto [n, growth] : cases) {
        EXPECT_EQ(tString::mGrowth(n), growth) << n;
    }
    tString s;
    s.mAppendUnit(u'a');
    // The reserve is the length plus its growth: 1 + 3 for a single unit.
    EXPECT_EQ(s.mReserve(), 4);
}

TEST(String, LimitOf49999Units)
{
    std::vector<char16_t> units(50000, u'x');
    tString s("old");
    // One unit over the limit is refused as a whole, not cut down to fit.
    s.mAssignUnits(units.data(), 50000);
    EXPECT_EQ(Narrow(s), "old") << "50,000 units leave the previous content";
    EXPECT_FALSE(s.mAssignUnits(units.data(), 49999)) << "assignment always answers false";
    EXPECT_EQ(s.mLength(), 49999);
    s.mAppendUnit(u'y');
    EXPECT_EQ(s.mLength(), 49999) << "appending to a full string does nothing";

    tString t;
    // One below the limit leaves room for exactly one more unit, which lands at index 49998.
    t.mAssignUnits(units.data(), 49998);
    t.mAppendUnit(u'y');
    EXPECT_EQ(t.mLength(), 49999);
    EXPECT_EQ(t.mAt(49998), u'y');
}

TEST(String, MidClampsStartAndCount)
{
    const tString s("abcdef");
    // A count of -1 means up to the end, and 10 is cut to the two units left after index 4. A
    // start of -3 becomes 0 with the count still 2, and a start past the end gives an empty
    // string.
    struct Case {
        int start, count;
        const char* expected;
    } cases[] = {{2, -1, "cdef"}, {4, 10, "ef"}, {-3, 2, "ab"}, {9, 2, ""}, {0, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Narrow(s.mMid(c.start, c.count)), c.expected) << c.start << "," << c.count;
    }
    EXPECT_EQ(s.mMid(0, 3).mReserve(), tString::mGrowth(3) + 3);
}

TEST(String, CheckedAccessThrowsPlainTexts)
{
    // Index 3 equals the length and is already refused; the last valid index is 2.
    EXPECT_EQ(ThrownText([] { tString("abc").mAt(3); }), "Invalid index for dereference of tString");
    EXPECT_EQ(ThrownText([] { tString("abc").mAt(-1); }), "Invalid index for dereference of tString");
    EXPECT_EQ(ThrownText([] { tString::mBegin(0, nullptr); }), "Access to uninitialized iterator");
    EXPECT_EQ(ThrownText([] {
                  tString s("ab");
                  // The string has two units, so position 3 is out of range.
                  tString::mBegin(3, &s);
              }),
              "Access past bounds of tString");
    EXPECT_EQ(ThrownText([] {
                  tString s("a");
                  auto p = tString::mBegin(1, &s);
                  p.mNext();
              }),
              "Access past bounds of tString");
}

TEST(String, FindAndEquals)
{
    const tString line("// PicketMission Space Map");
    EXPECT_EQ(line.mFindText("//", 0), 0);
    EXPECT_EQ(line.mFindText("//", 1), -1) << "occurs only before the start";
    // "// " takes 3 units, "PicketMission" 13 and the next space 1, so the match starts at 17.
    EXPECT_EQ(line.mFindText("Space Map", 0), 17);
    // An empty text is found right at the start position, provided that position lies within the
    // string.
    EXPECT_EQ(line.mFindText("", 5), 5);
    EXPECT_EQ(line.mFindText("Map!", 0), -1);
    // A start far past the end: no arithmetic overflow, just not found.
    EXPECT_EQ(tString().mFindText("ab", INT32_MAX), -1);
    EXPECT_EQ(line.mFindText("", INT32_MAX), -1);

    EXPECT_TRUE(tString().mEqualsText(""));
    EXPECT_TRUE(tString("abc").mEqualsText("abc"));
    // Both directions are checked, so neither a shorter nor a longer string passes on a common
    // prefix.
    EXPECT_FALSE(tString("ab").mEqualsText("abc"));
    EXPECT_FALSE(tString("abc").mEqualsText("ab"));
    // Bytes are widened without sign.
    EXPECT_TRUE(tString("\xE9").mEqualsText("\xE9"));
    // As a signed char the byte would be negative and widen to 0xFFE9.
    EXPECT_EQ(tString("\xE9").mAt(0), 0xE9);
}

TEST(String, LessOrdersPrefixFirstThenByUnits)
{
    EXPECT_TRUE(tString::mLess(tString("ab"), tString("abc")));
    EXPECT_FALSE(tString::mLess(tString("abc"), tString("ab")));
    EXPECT_TRUE(tString::mLess(tString("abd"), tString("abe")));
    // Equal strings are not less than each other, as a strict ordering requires.
    EXPECT_FALSE(tString::mLess(tString("abc"), tString("abc")));

    // Low byte before high byte: 0x0201 sorts before 0x0102, although it is the larger unit.
    tString a, b;
    const char16_t ua[] = {0x0201}, ub[] = {0x0102};
    a.mAssignUnits(ua, 1);
    b.mAssignUnits(ub, 1);
    // The low bytes 0x01 and 0x02 decide before the high bytes are looked at.
    EXPECT_TRUE(tString::mLess(a, b));
    EXPECT_FALSE(tString::mLess(b, a));
}

TEST(String, CopyTakesGrownReserve)
{
    tString s("hello");
    tString copy(s);
    EXPECT_EQ(copy.mReserve(), tString::mGrowth(5) + 5);
    EXPECT_EQ(Narrow(copy), "hello");
    // Replacing the source must not reach the copy, which keeps its own text.
    s = tString();
    EXPECT_EQ(s.mLength(), 0);
    EXPECT_EQ(Narrow(copy), "hello");
}
