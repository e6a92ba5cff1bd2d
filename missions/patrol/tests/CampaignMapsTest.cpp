// The 27 maps of the campaign-map patrol (Sortie01, Sortie02) and of the convoy raid (Sortie03):
// one per campaign terrain, each with its start letters and only default-catalogue objects.
#include "MapTable.h"
#include "PatrolDataTables.h"
#include "Spec/MapVariant.h"

#include <gtest/gtest.h>

namespace {

using nMapTable::tGrid;

// Checks the map text compiled into three missions against a layout worked out here. Each text is
// split into lines, cut into 27 blocks of equal length and read into a tGrid, whose character
// counts are compared with mExpectedLetters. The order of this table is the order of the blocks,
// so an index v selects the terrain name, the block and the letter rules alike.
const char* const kTerrains[27] = {
    "Space1",     "Space2",     "Space3",     "Space4",     "Space5",       "Space6",     "Asteroids1",
    "Asteroids2", "Asteroids3", "Asteroids4", "Asteroids5", "Asteroids6",   "Nebula1",    "Nebula2",
    "Nebula3",    "Nebula4",    "Nebula5",    "Nebula6",    "BlackHole1",   "BlackHole2", "BlackHole3",
    "BlackHole4", "BlackHole5", "BlackHole6", "Dustclouds", "ShippingLane", "None"};
// Both constants are indices into the terrain table and must move with it if an entry is inserted
// before them.
constexpr int kBlackHole3 = 20;
constexpr int kShippingLane = 25;

// The label does three jobs: it is the first line of the map text, the prefix of each variant name
// and the key for the letter rules.
const nMapTable::tMissionMaps kMissions[3] = {
    {"Sortie01", nSortie01::kMapTextLines, nSortie01::kMapVariantNames, nSortie01::kMapVariantCount},
    {"Sortie02", nSortie02::kMapTextLines, nSortie02::kMapVariantNames, nSortie02::kMapVariantCount},
    {"Sortie03", nSortie03::kMapTextLines, nSortie03::kMapVariantNames, nSortie03::kMapVariantCount},
};

constexpr int kBlockLines = 44;  // header, ruler, 40 rows, bottom, column numbers

std::string mVariantName(const char* mission, int v)
{
    return std::string(mission) + " Terrain" + kTerrains[v] + "_PlanetAnyPlanet_BaseAnyBase_Map";
}

// The letters each variant places, upper and lower case.
std::map<char, int> mExpectedLetters(const std::string& mission, int v)
{
    // Starts from G to N once in each case, then adds what the terrain needs. The shipping lane
    // has P to W, two Y and one Z but no X; the other terrains have one each of X, Y and Z.
    std::map<char, int> letters;
    auto both = [&](char upper, int count) {
        letters[upper] = count;
        letters[static_cast<char>(upper - 'A' + 'a')] = count;
    };
    for (char c = 'G'; c <= 'N'; ++c)
        both(c, 1);
    if (v == kShippingLane) {
        for (char c = 'P'; c <= 'W'; ++c)
            both(c, 1);
        both('Y', 2);
        both('Z', 1);
        // Only the lower-case count changes here; the upper-case M stays at 1.
        if (mission == "Sortie03")
            letters['m'] = 2;
    } else {
        for (char c : {'X', 'Y', 'Z'})
            both(c, 1);
        if (mission != "Sortie03" && v == kBlackHole3) {
            letters['m'] = 2;
            // The entry is erased and not set to 0, because the maps are compared key by key and a
            // letter missing from the grid has no entry.
            letters.erase('n');
        }
    }
    return letters;
}

TEST(CampaignMaps, EveryMissionHoldsItsTwentySevenVariantsIn1190Lines)
{
    for (const nMapTable::tMissionMaps& mission : kMissions) {
        SCOPED_TRACE(mission.fLabel);
        const std::vector<std::string> lines = nMapTable::mLinesOf(mission.fLines);
        // One title line, 27 * 44 = 1188 block lines and one end mark make 1190. The assertion
        // also keeps the header indices below in range.
        ASSERT_EQ(lines.size(), 1u + 27 * kBlockLines + 1);
        EXPECT_EQ(lines.front(), mission.fLabel);
        EXPECT_EQ(lines.back(), "///");
        ASSERT_EQ(mission.fCount, 27);
        for (int v = 0; v < 27; ++v) {
            EXPECT_EQ(mission.fNames[v], mVariantName(mission.fLabel, v));
            // Block v starts after the title line: variant 0 at index 1, variant 26 at 1145, whose
            // last line, 1188, is followed by the end mark.
            const std::size_t header = 1 + kBlockLines * v;
            EXPECT_EQ(lines[header], "// " + mVariantName(mission.fLabel, v));
            tGrid grid;
            EXPECT_TRUE(nMapTable::mReadGrid(lines, header, grid));
        }
    }
}

TEST(CampaignMaps, EveryVariantPlacesItsLettersAndOnlyCatalogueObjects)
{
    for (const nMapTable::tMissionMaps& mission : kMissions) {
        const std::vector<std::string> lines = nMapTable::mLinesOf(mission.fLines);
        for (int v = 0; v < 27; ++v) {
            SCOPED_TRACE(mVariantName(mission.fLabel, v));
            tGrid grid;
            ASSERT_TRUE(nMapTable::mReadGrid(lines, 1 + kBlockLines * v, grid));
            std::map<char, int> letters;
            for (const auto& [c, count] : grid.mCounts()) {
                // Letters from G on are start positions and are counted; all other characters, A
                // to F included, must be known to the default catalogue.
                if ((c >= 'G' && c <= 'Z') || (c >= 'g' && c <= 'z'))
                    letters[c] = count;
                else
                    EXPECT_NE(tMapVariant::mCharKind(c).fKind, tMapVariant::kKindUnknown) << "'" << c << "'";
            }
            // Map equality catches a missing letter, an extra one such as O, and a wrong count.
            EXPECT_EQ(letters, mExpectedLetters(mission.fLabel, v));
        }
    }
}

TEST(CampaignMaps, Sortie02DrawsTheGridsOfSortie01UnderItsOwnName)
{
    const std::vector<std::string> first = nMapTable::mLinesOf(nSortie01::kMapTextLines);
    const std::vector<std::string> second = nMapTable::mLinesOf(nSortie02::kMapTextLines);
    // Equal lengths are required first, as the loop indexes both texts with the same i.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        std::string renamed = second[i];
        const std::size_t at = renamed.find("Sortie02");
        if (at != std::string::npos)
            renamed.replace(at, 8, "Sortie01");
        EXPECT_EQ(renamed, first[i]) << "line " << i;
    }
}

}  // namespace
