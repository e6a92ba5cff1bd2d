// The entry lists: each filter keeping and dropping, the range kinds at their bounds, lookups,
// removal, sums of empty and full lists, the random draw from the standard generator, and copies
// that narrow without touching their source.
#include "ShipEntryList.h"

#include "Script/StandardRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts tShipEntryList through its filters, lookups, sums and draws on a fixed list of six designs.
// makeList builds that list anew for each call, so a filter or removal in one case never shows in
// the next. The filter and removal tests then compare itemsOf, which joins key and race in list
// order, with the items expected. The random draw also depends on the shared standard generator,
// which therefore has to be seeded right before the draws.
struct tDesign {
    const char* fKey;
    std::int32_t fRace;
    std::int32_t fHull;
    std::int32_t fClass;
    std::int32_t fSize;
    std::int32_t fBPV;
    std::int32_t fColumn9;
    std::int32_t fFirst;
    std::int32_t fLast;
};

// Values go by position: key, race, hull, class, size, BPV, column 9, first and last year. Row
// order matters, since expected items, first-match lookups and random positions follow it. Key "A"
// stands twice, with races 1 and 7, and several values sit exactly on the bounds used below, so
// changing a row shifts many results.
const tDesign kDesigns[] = {
    {"A", 1, 3, 7, 3, 125, 20, 8, 36},  {"B", 6, 1, 4, 4, 80, 10, 7, 30},
    {"C", 1, 7, 12, 2, 400, 80, 8, 37}, {"D", 17, 13, 17, 5, 150, 0, 0, 99999},
    {"E", 2, 0, 3, 4, 55, 8, -20, 10},  {"A", 7, 3, 7, 3, 130, 22, 9, 30},
};

// Fields that tDesign lacks keep their defaults, so these entries have no mounts, texts or filled
// bays.
tShipEntryList makeList()
{
    tShipEntryList list;
    for (const tDesign& d : kDesigns) {
        tShipListEntry entry;
        entry.fKey = d.fKey;
        entry.fRace = d.fRace;
        entry.fHull = d.fHull;
        entry.fClassType = d.fClass;
        entry.fSize = d.fSize;
        entry.fBPV = d.fBPV;
        entry.fColumn9 = d.fColumn9;
        entry.fFirstYear = d.fFirst;
        entry.fLastYear = d.fLast;
        list.mAppend(entry);
    }
    return list;
}

// The keys with their races, so that the two "A" designs can be told apart.
std::vector<std::string> itemsOf(const tShipEntryList& list)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < list.mCount(); ++i) {
        items.push_back(list.mAt(i).fKey + std::to_string(list.mAt(i).fRace));
    }
    return items;
}

TEST(ShipEntryList, CodeFiltersKeepOrDropTheMembersInOrder)
{
    using tFilter = void (tShipEntryList::*)(const std::vector<std::int32_t>&, bool);
    // The filters share one signature, so a case can name its filter by member pointer and one
    // loop serves them all.
    struct tCase {
        const char* fWhat;
        tFilter fFilter;
        std::vector<std::int32_t> fCodes;
        bool fKeep;
        std::vector<std::string> fItems;
    };
    // Codes that no design has, such as class 5 or 6, do no harm. An empty code list is no special
    // case: keeping its members leaves nothing, dropping them leaves everything.
    const tCase cases[] = {
        {"race kept", &tShipEntryList::mFilterRace, {1, 7}, true, {"A1", "C1", "A7"}},
        {"race dropped", &tShipEntryList::mFilterRace, {1, 7}, false, {"B6", "D17", "E2"}},
        {"hull kept", &tShipEntryList::mFilterHull, {3}, true, {"A1", "A7"}},
        {"class kept",
         &tShipEntryList::mFilterClass,
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17},
         true,
         {"A1", "B6", "C1", "D17", "E2", "A7"}},
        {"class dropped", &tShipEntryList::mFilterClass, {12, 17}, false, {"A1", "B6", "E2", "A7"}},
        {"size kept", &tShipEntryList::mFilterSize, {4}, true, {"B6", "E2"}},
        {"no codes kept: empty", &tShipEntryList::mFilterClass, {}, true, {}},
        {"no codes dropped: unchanged",
         &tShipEntryList::mFilterClass,
         {},
         false,
         {"A1", "B6", "C1", "D17", "E2", "A7"}},
    };
    for (const tCase& c : cases) {
        // Filters narrow the list in place, so each case needs a full one.
        tShipEntryList list = makeList();
        (list.*c.fFilter)(c.fCodes, c.fKeep);
        EXPECT_EQ(itemsOf(list), c.fItems) << c.fWhat;
    }
}

TEST(ShipEntryList, RangeFilterByKindWithItsBoundsIncluded)
{
    struct tCase {
        std::int32_t fKind;
        std::int32_t fLow;
        std::int32_t fHigh;
        bool fKeep;
        std::vector<std::string> fItems;
    };
    // Kind 0 tests the BPV, kind 1 column 9, kind 2 the years. With 80 to 130, B6 at 80 and A7 at
    // 130 both stay. With years 8 to 36, A1 (8 to 36) stays, C1 drops out by its last year 37 and
    // B6 by its first year 7. No design matches an unknown kind, so keeping empties the list and
    // dropping leaves it whole.
    const tCase cases[] = {
        {0, 80, 130, true, {"A1", "B6", "A7"}},
        {0, 80, 130, false, {"C1", "D17", "E2"}},
        {1, 10, 22, true, {"A1", "B6", "A7"}},
        // Years: first year from the low bound, last year up to the high bound.
        {2, 8, 36, true, {"A1", "A7"}},
        {2, 9, 36, true, {"A7"}},
        {2, -20, 10, true, {"E2"}},
        {2, 0, 99999, true, {"A1", "B6", "C1", "D17", "A7"}},
        {3, 0, 99999, true, {}},
        {3, 0, 99999, false, {"A1", "B6", "C1", "D17", "E2", "A7"}},
        {-1, 0, 99999, true, {}},
    };
    for (const tCase& c : cases) {
        tShipEntryList list = makeList();
        list.mFilterRange(c.fKind, c.fLow, c.fHigh, c.fKeep);
        EXPECT_EQ(itemsOf(list), c.fItems) << "kind " << c.fKind << " " << c.fLow << ".." << c.fHigh;
    }
}

TEST(ShipEntryList, FindAndRemoveTakeTheFirstExactKey)
{
    tShipEntryList list = makeList();
    tShipListEntry entry;
    entry.fKey = "unchanged";
    EXPECT_FALSE(list.mFind("a", entry));  // letter case counts
    EXPECT_EQ(entry.fKey, "unchanged");
    ASSERT_TRUE(list.mFind("A", entry));
    EXPECT_EQ(entry.fRace, 1);
    EXPECT_TRUE(list.mRemove("A"));
    // With the first "A" gone, the second one, of race 7, is now the first match.
    ASSERT_TRUE(list.mFind("A", entry));
    EXPECT_EQ(entry.fRace, 7);
    EXPECT_FALSE(list.mRemove("Z"));
    EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"B6", "C1", "D17", "E2", "A7"}));
}

TEST(ShipEntryList, SumsOfEmptyAndFullLists)
{
    const tShipEntryList empty;
    // 99999 and -1 are the answers for an empty list, which a caller cannot tell from a real BPV
    // without asking the count.
    EXPECT_EQ(empty.mMinBPV(), 99999);
    EXPECT_EQ(empty.mMaxBPV(), -1);
    EXPECT_EQ(empty.mSumBPV(), 0);
    const tShipEntryList list = makeList();
    EXPECT_EQ(list.mMinBPV(), 55);
    EXPECT_EQ(list.mMaxBPV(), 400);
    // 125 + 80 + 400 + 150 + 55 + 130 = 940.
    EXPECT_EQ(list.mSumBPV(), 940);
    // Values beyond the empty answers are still their own.
    tShipEntryList big;
    tShipListEntry huge;
    // Fits 32 bits, but two of them do not, so the sum has to be kept wider. It also exceeds
    // 99999, so the minimum must come from the entries and not start at the empty answer.
    huge.fBPV = 2000000000;
    big.mAppend(huge);
    big.mAppend(huge);
    EXPECT_EQ(big.mMinBPV(), 2000000000);
    EXPECT_EQ(big.mSumBPV(), 4000000000LL);
    tShipEntryList negative;
    tShipListEntry below;
    // Below the empty answer -1, which must not win as the maximum.
    below.fBPV = -5;
    negative.mAppend(below);
    EXPECT_EQ(negative.mMaxBPV(), -5);
}

TEST(ShipEntryList, RandomDrawTakesTheStandardGeneratorsValueModuloTheCount)
{
    tShipEntryList list = makeList();
    list.mFilterRace({7}, false);  // five entries left
    // The five left are A, B, C, D, E, and 18467 modulo 5 is 2, which is "C". Without the seed the
    // draws would depend on what ran before.
    nStandardRandom::mSeed(1);     // draws 41, 18467, 6334, 26500: positions 1, 2, 4, 0
    const char* const expected[] = {"B", "C", "E", "A"};
    for (const char* key : expected) {
        tShipListEntry entry;
        ASSERT_TRUE(list.mPickRandom(entry));
        EXPECT_EQ(entry.fKey, key);
    }
    tShipEntryList one;
    tShipListEntry only;
    only.fKey = "only";
    one.mAppend(only);
    // Whatever the generator gives, modulo 1 is 0.
    for (int i = 0; i < 5; ++i) {
        tShipListEntry entry;
        ASSERT_TRUE(one.mPickRandom(entry));
        EXPECT_EQ(entry.fKey, "only");
    }
    tShipListEntry untouched;
    untouched.fKey = "unchanged";
    // An empty list has to be refused before the modulo, since dividing by a count of 0 is
    // undefined.
    EXPECT_FALSE(tShipEntryList().mPickRandom(untouched));
    EXPECT_EQ(untouched.fKey, "unchanged");
}

TEST(ShipEntryList, CopiesNarrowWithoutTouchingTheirSource)
{
    const tShipEntryList source = makeList();
    tShipEntryList copy = source;
    copy.mFilterRace({1}, true);
    // The race filter left A1 and C1, so this leaves C1 alone; the source still counts six.
    copy.mRemove("A");
    EXPECT_EQ(itemsOf(copy), (std::vector<std::string>{"C1"}));
    EXPECT_EQ(source.mCount(), 6u);
    tShipListEntry entry;
    ASSERT_TRUE(source.mFind("A", entry));
    entry.fBPV = 1;  // the copy out is the caller's own
    ASSERT_TRUE(source.mFind("A", entry));
    EXPECT_EQ(entry.fBPV, 125);
}

}  // namespace
