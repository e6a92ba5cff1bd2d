// The hull-class and stores conversion tables, every entry and the "any other" codes around them.
#include "CodeTables.h"

#include <gtest/gtest.h>

namespace {

// Feeds listed codes to each conversion function and compares the results with the expected
// numbers. A tCase pairs one code with its result, and mExpectTable runs a list of them through
// one function. The lists also hold codes outside the known range, so each function's fallback
// result is fixed too. Two loops then chain functions, to show that one accepts what the other
// returns.
struct tCase {
    std::uint32_t fCode;
    std::int32_t fResult;
};

// Becomes 4294967295 in the unsigned parameter, so a negative code must end in the fallback like
// any other unknown one.
constexpr std::uint32_t kNegative = static_cast<std::uint32_t>(-1);

void mExpectTable(std::int32_t (*table)(std::uint32_t), std::initializer_list<tCase> cases)
{
    for (const tCase& c : cases)
        EXPECT_EQ(table(c.fCode), c.fResult) << "code " << c.fCode;
}

TEST(CodeTables, HullClassIndexRenumbersTheFirstTenClasses)
{
    // Codes 0 to 10 are only reordered, with no result used twice: 3 goes to 10, 4 to 7 move down
    // by one, 9 goes to 7 and 10 to 9. From 20 on the result is 0, the same as for code 0.
    mExpectTable(HullClassIndex, {{0, 0},
                                  {1, 1},
                                  {2, 2},
                                  {3, 10},
                                  {4, 3},
                                  {5, 4},
                                  {6, 5},
                                  {7, 6},
                                  {8, 8},
                                  {9, 7},
                                  {10, 9},
                                  {11, 11},
                                  {15, 15},
                                  {19, 19},
                                  {20, 0},
                                  {kNegative, 0}});
}

TEST(CodeTables, StoresKindsAndItemsMapBothWays)
{
    mExpectTable(StoresReportIndex, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {kNegative, 0}});
    mExpectTable(StoresItemIndex, {{0, 1}, {3, 4}, {6, 7}, {7, 0}, {kNegative, 0}});
    // Here 0 is a valid result, so the fallback is -1; the two functions above start at 1 and can
    // use 0.
    mExpectTable(StoresKind, {{0, -1}, {1, 0}, {4, 3}, {7, 6}, {8, -1}, {kNegative, -1}});
    // Kind 6 becomes item 7 and returns as 6.
    for (std::uint32_t kind = 0; kind <= 6; ++kind)
        EXPECT_EQ(StoresKind(static_cast<std::uint32_t>(StoresItemIndex(kind))),
                  static_cast<std::int32_t>(kind));
}

TEST(CodeTables, SubtypesReachTheirIndexAndGoBackAsHostCodes)
{
    mExpectTable(StoresSubtypeBit, {{0, 1}, {1, 2}, {2, 4}, {3, 1}, {4, 8}, {8, 8}, {16, 1}, {kNegative, 1}});
    mExpectTable(StoresSubtypeIndex,
                 {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 3}, {8, 4}, {16, 0}, {kNegative, 0}});
    // Undoes StoresSubtypeBit for 0, 1, 2 and 4: code 4 gives bit 8, which gives 4 again. Code 8
    // shares that bit and so also comes back as 4.
    mExpectTable(StoresSubtypeCode,
                 {{0, 8}, {1, 0}, {2, 1}, {3, 8}, {4, 2}, {8, 4}, {16, 8}, {kNegative, 8}});
    // A report's code through both tables: 1 big, 2 medium, 4 and 8 fast, anything else standard.
    const tCase throughBoth[] = {{0, 1}, {1, 2}, {2, 3}, {4, 4}, {8, 4}, {16, 1}, {kNegative, 1}};
    for (const tCase& c : throughBoth)
        EXPECT_EQ(StoresSubtypeIndex(static_cast<std::uint32_t>(StoresSubtypeBit(c.fCode))), c.fResult)
            << c.fCode;
}

}  // namespace
