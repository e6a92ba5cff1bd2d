// The legendary-captain raid's five maps: the ambush skirmish's layout (Duel03's maps) with the
// fleet moved and the three start letters where the raid begins.
#include "MapGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Compares one mission's five maps with another's, so that shared scenery is stated once, in the
// other mission's data. Both map texts are read into variants, the moved letters are checked
// against fixed cells, and the remaining characters against the matching layout. A final count of
// characters catches anything added.
#define MISSION_MAPS(ns)                                                                                     \
    namespace ns {                                                                                           \
    extern const char* const kMapTextLines[];                                                                \
    extern const char* const kMapVariantNames[];                                                             \
    extern const std::int32_t kMapVariantCount;                                                              \
    }
MISSION_MAPS(nSaga08)
MISSION_MAPS(nDuel03)
#undef MISSION_MAPS

namespace {

using nMapGrid::mExpectLetters;
using nMapGrid::mExpectNames;
using nMapGrid::mFiveNames;
using nMapGrid::mRead;
using nMapGrid::tCells;
using nMapGrid::tVariant;

TEST(Saga08Maps, TheLegendaryCaptainRaidMovesTheFleetOnTheAmbushLayout)
{
    const std::vector<tVariant> variants = mRead(nSaga08::kMapTextLines, "Saga08");
    mExpectNames(variants, nSaga08::kMapVariantNames, nSaga08::kMapVariantCount, mFiveNames("Nightfall Map"));
    const std::vector<tVariant> ambush = mRead(nDuel03::kMapTextLines, "Duel03");
    // Both sizes are asserted because the loop indexes the two lists with the same v.
    ASSERT_EQ(variants.size(), 5u);
    ASSERT_EQ(ambush.size(), 5u);
    // One row per map, holding the cells of the letters P, Q, R, S and T in that order.
    const tCells fleet[5] = {{{20, 16}, {20, 13}, {19, 14}, {20, 14}, {21, 14}},
                             {{28, 17}, {20, 16}, {19, 18}, {22, 18}, {21, 17}},
                             {{26, 15}, {20, 16}, {21, 17}, {22, 17}, {22, 16}},
                             {{20, 16}, {24, 14}, {25, 14}, {25, 15}, {26, 15}},
                             {{20, 16}, {16, 14}, {17, 14}, {17, 15}, {18, 15}}};
    for (std::size_t v = 0; v < 5; ++v) {
        const tVariant& map = variants[v];
        SCOPED_TRACE(map.fName);
        EXPECT_EQ(map.fSize, 40);
        EXPECT_EQ(map.fHeight, 30);
        mExpectLetters(map, 'G', {{20, 8}, {28, 9}, {12, 9}});
        mExpectLetters(map, 'P', fleet[v]);
        // Every other object stands where it stands on the ambush skirmish's large map (its first,
        // Sun, for the open first map).
        const tVariant& layout = ambush[v == 0 ? 1 : v];
        std::map<char, int> counts;
        for (const auto& [c, count] : layout.mCounts()) {
            // Skips the eight letters placed above. '!' is skipped on the first map only, and as
            // it then never enters counts, the comparison at the end requires that map to have
            // none.
            if (std::string("GHIPQRST!").find(c) == std::string::npos || (c == '!' && v != 0)) {
                EXPECT_EQ(map.mFind(c), layout.mFind(c)) << "character " << c;
                counts[c] = count;
            }
        }
        // Added by hand because the loop above left them out; each stands once.
        for (char c : std::string("GHIPQRST")) {
            counts[c] = 1;
        }
        // The loop visits only the layout's characters, so an object found on this map alone shows
        // up here.
        EXPECT_EQ(map.mCounts(), counts) << "nothing else";
    }
}

}  // namespace
