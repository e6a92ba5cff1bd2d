// The fixed-layout containers: string storage form, vector growth with non-trivial elements,
// and the ordered map's ordering and links.
#include "HostLayout/HostLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nHostLayout::tHostMap;
using nHostLayout::tHostString;
using nHostLayout::tHostVector;

TEST(HostString, StorageHoldsShareCountCharactersAndTerminator)
{
    tHostString empty;
    EXPECT_FALSE(empty.mHasStorage());
    EXPECT_STREQ(empty.mData(), "");

    tHostString s("Player Team");
    ASSERT_TRUE(s.mHasStorage());
    EXPECT_EQ(s.mLength(), 11u);
    EXPECT_EQ(s.c_str()[-1], 0) << "share count byte before the first character";
    EXPECT_EQ(s.c_str()[11], 0) << "terminator";

    tHostString copy = s;
    s = "x";
    EXPECT_EQ(copy, "Player Team");
    EXPECT_EQ(s, "x");
    copy = copy;  // self-assignment keeps the text
    EXPECT_EQ(copy.mStr(), "Player Team");
}

TEST(HostVector, GrowsAndCopiesElementsWithOwnStorage)
{
    tHostVector<tHostString> v;
    for (int i = 0; i < 100; ++i) {
        v.push_back(tHostString(std::to_string(i)));
    }
    v.push_back(v[0]);  // an element of the vector itself, across a reallocation
    ASSERT_EQ(v.size(), 101u);
    EXPECT_EQ(v[57], "57");
    EXPECT_EQ(v.back(), "0");

    tHostVector<tHostString> copy(v);
    v.clear();
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(copy.size(), 101u);
    EXPECT_EQ(copy[99], "99");

    // A count whose byte size wraps around is refused, not turned into a small block.
    tHostVector<tHostString> huge;
    EXPECT_THROW(huge.reserve(static_cast<std::size_t>(-1) / sizeof(tHostString) + 2), std::bad_alloc);
    EXPECT_EQ(huge.capacity(), 0u);
}

TEST(HostMap, KeepsKeysOrderedAndLinksConsistent)
{
    tHostMap<char, int> m;
    const std::string keys = "ZYXWGgz0123456789@()!";
    for (char c : keys) {
        m[c] = c;
    }
    m['G'] = 16;  // existing key: no new node
    EXPECT_EQ(m.size(), keys.size());
    ASSERT_NE(m.mFind('G'), nullptr);
    EXPECT_EQ(*m.mFind('G'), 16);
    EXPECT_EQ(m.mFind('F'), nullptr);

    std::vector<char> walked;
    for (auto n = m.mFirst(); n != m.mEndNode(); n = m.mNext(n)) {
        walked.push_back(n->fKey);
    }
    std::string sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::string(walked.begin(), walked.end()), sorted);

    tHostMap<char, tHostString> labels;
    labels['1'] = "PL1";
    tHostMap<char, tHostString> copy = labels;
    labels.mClear();
    EXPECT_TRUE(labels.empty());
    EXPECT_EQ(*copy.mFind('1'), "PL1");
}
