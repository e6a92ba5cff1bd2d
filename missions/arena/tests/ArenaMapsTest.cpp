// The arena missions' battle maps against the cells, letters and terrain the missions are given:
// the eighteen free-for-all maps (Duel07, the same in Arena07), their first fifteen without the
// letters G and H (Arena04), the fourteen maps of three start cells a side (Arena05, the same in
// Arena12) and the replay's one map.
#include "ArenaData.h"
#include "ArenaGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using nArenaGrid::tVariant;
using tCell = std::pair<int, int>;
using tCells = std::vector<tCell>;

std::vector<tVariant> mRead(const char* const* lines, const std::string& title)
{
    std::vector<tVariant> variants;
    EXPECT_TRUE(nArenaGrid::mReadMaps(lines, title, variants));
    return variants;
}

int mSize(const std::string& name)
{
    const char size = name.back();
    return size == 'S' ? 15 : size == 'M' ? 25 : 40;
}

// The characters of a grid other than the letters and '.'.
std::set<char> mTerrain(const tVariant& variant)
{
    std::set<char> terrain;
    for (const auto& [c, count] : variant.mCounts()) {
        if (!((c >= 'G' && c <= 'Z') || (c >= 'g' && c <= 'z'))) {
            terrain.insert(c);
        }
    }
    return terrain;
}

void mExpectLetters(const tVariant& variant, char first, const tCells& cells)
{
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const char letter = static_cast<char>(first + k);
        EXPECT_EQ(variant.mFind(letter), tCells{cells[k]}) << variant.fName << " letter " << letter;
    }
}

const std::vector<std::string> kSixTerrains = {"Open Space",    "Planets", "Asteroid Field",
                                               "Asteroid Belt", "Nebula",  "Black Hole"};

// ---- The free-for-all maps ------------------------------------------------------------------------

tCells mFreeForAllStarts(const std::string& name)
{
    if (name == "Asteroid Belt - S")
        return {{4, 7}, {13, 9}, {6, 4}, {11, 4}, {12, 12}, {6, 12}};
    if (name == "Black Hole - S")
        return {{3, 8}, {13, 8}, {6, 4}, {11, 4}, {11, 12}, {6, 12}};
    if (name == "Black Hole - M")
        return {{6, 13}, {20, 13}, {11, 8}, {16, 8}, {16, 18}, {11, 18}};
    if (name == "Black Hole - L")
        return {{14, 20}, {28, 20}, {19, 14}, {24, 14}, {24, 25}, {19, 25}};
    switch (mSize(name)) {
    case 15: return {{4, 8}, {13, 8}, {6, 5}, {11, 5}, {11, 11}, {6, 11}};
    case 25: return {{8, 13}, {18, 13}, {11, 10}, {16, 10}, {16, 16}, {11, 16}};
    default: return {{16, 20}, {26, 20}, {19, 17}, {24, 17}, {24, 23}, {19, 23}};
    }
}

tCells mFreeForAllEdges(const std::string& name)
{
    switch (mSize(name)) {
    case 15: return {{15, 8}, {1, 8}, {6, 15}, {11, 15}, {11, 1}, {6, 1}};
    case 25: return {{25, 13}, {1, 13}, {11, 25}, {17, 25}, {16, 1}, {11, 1}};
    default: return {{40, 20}, {1, 20}, {19, 40}, {25, 40}, {25, 1}, {18, 1}};
    }
}

std::set<char> mFreeForAllTerrain(const std::string& name)
{
    const std::string terrain = name.substr(0, name.size() - 4);
    const char size = name.back();
    if (terrain == "Planets")
        return size == 'S'   ? std::set<char>{'1'}
               : size == 'M' ? std::set<char>{'3', '8'}
                             : std::set<char>{'8', '9', '('};
    if (terrain == "Asteroid Field")
        return {'*', 'A', 'a'};
    if (terrain == "Asteroid Belt")
        return size == 'S' ? std::set<char>{'*', '['} : std::set<char>{'*', '[', ']'};
    if (terrain == "Nebula")
        return {'&'};
    if (terrain == "Black Hole")
        return {size == 'S' ? ':' : ','};
    return {};
}

TEST(ArenaMaps, TheEighteenFreeForAllMapsHoldTheirStartsEdgesAndTerrain)
{
    const std::vector<tVariant> variants = mRead(nDuel07::kMapTextLines, "Duel07");
    ASSERT_EQ(variants.size(), 18u);
    ASSERT_EQ(nDuel07::kMapVariantCount, 18);
    for (int v = 0; v < 18; ++v) {
        const tVariant& variant = variants[v];
        const std::string name = kSixTerrains[v / 3] + " - " + "SML"[v % 3];
        EXPECT_EQ(variant.fName, name);
        EXPECT_EQ(nDuel07::kMapVariantNames[v], name);
        EXPECT_EQ(variant.fSize, mSize(name)) << name;
        mExpectLetters(variant, 'G', mFreeForAllStarts(name));
        tCells edges = mFreeForAllEdges(name);
        if (name == "Planets - S") {
            edges.resize(2);  // g and h only
        }
        mExpectLetters(variant, 'g', edges);
        for (char c = static_cast<char>('g' + edges.size()); c <= 'z'; ++c) {
            EXPECT_TRUE(variant.mFind(c).empty()) << name << " letter " << c;
        }
        for (char c = 'M'; c <= 'Z'; ++c) {
            EXPECT_TRUE(variant.mFind(c).empty()) << name << " letter " << c;
        }
        EXPECT_EQ(mTerrain(variant), mFreeForAllTerrain(name)) << name;
    }
    // The objects the maps place at given cells.
    EXPECT_EQ(variants[12].mFind('&'), (tCells{{1, 1}}));
    EXPECT_EQ(variants[13].mFind('&'), (tCells{{1, 1}}));
    EXPECT_EQ(variants[14].mFind('&'), (tCells{{1, 1}}));
    EXPECT_EQ(variants[15].mFind(':'), (tCells{{8, 8}}));
    EXPECT_EQ(variants[16].mFind(','), (tCells{{13, 13}}));
    EXPECT_EQ(variants[17].mFind(','), (tCells{{21, 18}, {21, 21}}));
}

TEST(ArenaMaps, TheShipLadderPlaysOnTheFreeForAllMaps)
{
    const std::vector<tVariant> duel = mRead(nDuel07::kMapTextLines, "Duel07");
    const std::vector<tVariant> ladder = mRead(nArena07::kMapTextLines, "Arena07Mission");
    ASSERT_EQ(ladder.size(), duel.size());
    ASSERT_EQ(nArena07::kMapVariantCount, 18);
    for (std::size_t v = 0; v < duel.size(); ++v) {
        EXPECT_EQ(ladder[v].fName, duel[v].fName);
        EXPECT_EQ(nArena07::kMapVariantNames[v], duel[v].fName);
        EXPECT_EQ(ladder[v].fRows, duel[v].fRows) << duel[v].fName;
    }
}

TEST(ArenaMaps, ThePostsArenaTakesTheFirstFifteenMapsWithoutGAndH)
{
    const std::vector<tVariant> duel = mRead(nDuel07::kMapTextLines, "Duel07");
    const std::vector<tVariant> posts = mRead(nArena04::kMapTextLines, "Arena04");
    ASSERT_EQ(posts.size(), 15u);
    ASSERT_EQ(nArena04::kMapVariantCount, 15);
    for (std::size_t v = 0; v < posts.size(); ++v) {
        const std::string& name = duel[v].fName;
        EXPECT_EQ(posts[v].fName, name);
        EXPECT_EQ(nArena04::kMapVariantNames[v], name);
        std::vector<std::string> rows = duel[v].fRows;
        for (std::string& row : rows) {
            for (char& c : row) {
                c = (c == 'G' || c == 'H' || c == 'g' || c == 'h') ? '.' : c;
            }
        }
        EXPECT_EQ(posts[v].fRows, rows) << name;
        const int size = mSize(name);
        const tCells starts = name == "Asteroid Belt - S" ? tCells{{6, 4}, {11, 4}, {12, 12}, {6, 12}}
                              : size == 15                ? tCells{{6, 5}, {11, 5}, {11, 11}, {6, 11}}
                              : size == 25                ? tCells{{11, 10}, {16, 10}, {16, 16}, {11, 16}}
                                                          : tCells{{19, 17}, {24, 17}, {24, 23}, {19, 23}};
        mExpectLetters(posts[v], 'I', starts);
    }
    EXPECT_TRUE(posts[3].mFind('i').empty()) << "Planets - S has no lower-case letter";
}

// ---- The maps of three start cells a side -----------------------------------------------------------

const char* const kTripleMaps[14] = {
    "Open Space - S", "Open Space - M",     "Open Space - L",     "Planets - S",       "Planets - M",
    "Planets - L",    "Asteroid Field - M", "Asteroid Field - L", "Asteroid Belt - L", "Nebula - S",
    "Nebula - M",     "Nebula - L",         "Black Hole - M",     "Black Hole - L"};

tCells mTripleStarts(const std::string& name)
{
    if (name == "Asteroid Belt - L")
        return {{16, 19}, {16, 20}, {16, 21}, {26, 19}, {26, 20}, {26, 21}, {19, 23},
                {20, 23}, {21, 23}, {20, 16}, {21, 16}, {22, 16}, {27, 24}, {28, 24},
                {29, 24}, {12, 16}, {13, 16}, {14, 16}, {12, 25}, {13, 25}};
    switch (mSize(name)) {
    case 15:
        return {{5, 7}, {5, 8}, {5, 9},   {11, 7},  {11, 8},  {11, 9}, {7, 11}, {8, 11}, {9, 11}, {7, 5},
                {8, 5}, {9, 5}, {12, 12}, {13, 12}, {14, 12}, {2, 2},  {3, 2},  {4, 2},  {3, 14}, {4, 14}};
    case 25:
        return {{8, 13},  {8, 14},  {8, 12}, {17, 12}, {17, 14}, {17, 13}, {11, 16},
                {12, 16}, {13, 16}, {12, 9}, {13, 9},  {14, 9},  {16, 17}, {17, 17},
                {18, 17}, {4, 9},   {5, 9},  {6, 9},   {7, 19},  {8, 19}};
    default:
        return {{16, 20}, {16, 21}, {16, 22}, {26, 20}, {26, 21}, {26, 22}, {20, 24},
                {21, 24}, {22, 24}, {19, 17}, {20, 17}, {21, 17}, {26, 25}, {27, 25},
                {28, 25}, {10, 17}, {11, 17}, {12, 17}, {13, 26}, {14, 26}};
    }
}

std::set<char> mTripleTerrain(const std::string& name)
{
    const std::string terrain = name.substr(0, name.size() - 4);
    if (terrain == "Planets")
        return name.back() == 'L' ? std::set<char>{'7', '8'} : std::set<char>{'8'};
    if (terrain == "Asteroid Field")
        return {'A', 'a'};
    if (terrain == "Asteroid Belt")
        return {'*', '[', ']'};
    if (terrain == "Nebula")
        return {'&'};
    if (terrain == "Black Hole")
        return {','};
    return {};
}

TEST(ArenaMaps, TheTimedBattleMapsHoldThreeStartCellsASide)
{
    for (const auto& [title, lines, names, count] :
         {std::make_tuple("Arena05", nArena05::kMapTextLines, nArena05::kMapVariantNames,
                          &nArena05::kMapVariantCount),
          std::make_tuple("Arena12", nArena12::kMapTextLines, nArena12::kMapVariantNames,
                          &nArena12::kMapVariantCount)}) {
        SCOPED_TRACE(title);
        const std::vector<tVariant> variants = mRead(lines, title);
        ASSERT_EQ(variants.size(), 14u);
        ASSERT_EQ(*count, 14);
        for (int v = 0; v < 14; ++v) {
            const tVariant& variant = variants[v];
            EXPECT_EQ(variant.fName, kTripleMaps[v]);
            EXPECT_STREQ(names[v], kTripleMaps[v]);
            EXPECT_EQ(variant.fSize, mSize(kTripleMaps[v]));
            mExpectLetters(variant, 'G', mTripleStarts(kTripleMaps[v]));
            for (char c = 'a'; c <= 'z'; ++c) {
                if (c != 'a') {
                    EXPECT_TRUE(variant.mFind(c).empty()) << kTripleMaps[v] << " letter " << c;
                }
            }
            EXPECT_EQ(mTerrain(variant), mTripleTerrain(kTripleMaps[v])) << kTripleMaps[v];
            if (mTerrain(variant).count('&')) {
                EXPECT_EQ(variant.mCounts().at('&'), 1) << kTripleMaps[v];
            }
        }
    }
}

TEST(ArenaMaps, TheReplayHasOneOpenMapWithOneStartSlot)
{
    const std::vector<tVariant> variants = mRead(nRerun01::kMapTextLines, "Rerun01");
    ASSERT_EQ(variants.size(), 1u);
    ASSERT_EQ(nRerun01::kMapVariantCount, 1);
    EXPECT_STREQ(nRerun01::kMapVariantNames[0], "Rerun01 Map");
    EXPECT_EQ(variants[0].fName, "Rerun01 Map");
    EXPECT_EQ(variants[0].fSize, 40);
    EXPECT_EQ(variants[0].mCounts(), (std::map<char, int>{{'G', 1}, {'g', 1}}));
    EXPECT_EQ(variants[0].mFind('G'), (tCells{{21, 34}}));
    EXPECT_EQ(variants[0].mFind('g'), (tCells{{21, 33}}));
}

// ---- The historical co-operative maps ------------------------------------------------------------

TEST(ArenaMaps, TheCooperativeMapsShareTheirStartsAndAddTheirOwnObjects)
{
    const char* const names[] = {"Alone Dark |Dorsma |Farreach", "Undeclared War | DeadLands",
                                 "Here Be Dragons", "Ulmarrow Bounties"};
    const char* const headers[] = {"//Alone Dark |Dorsma |Farreach", "//Undeclared War | DeadLands",
                                   "// Here Be Dragons", "// Ulmarrow Bounties"};
    // Every letter of every map, upper case first (cells from 1).
    const std::map<char, tCell> letters = {
        {'G', {13, 20}}, {'H', {11, 20}}, {'I', {15, 20}}, {'J', {9, 20}},  {'K', {17, 20}}, {'g', {13, 19}},
        {'h', {11, 19}}, {'i', {15, 19}}, {'j', {9, 19}},  {'k', {17, 19}}, {'L', {13, 22}}, {'l', {13, 21}},
        {'M', {13, 5}},  {'m', {13, 6}},  {'N', {7, 10}},  {'O', {21, 5}},  {'o', {20, 6}},  {'P', {24, 13}},
        {'Q', {8, 6}},   {'R', {13, 13}}, {'S', {6, 18}},  {'s', {13, 2}},  {'T', {7, 13}},  {'U', {22, 2}},
        {'V', {10, 14}}, {'W', {20, 24}}};
    const std::map<char, tCells> terrain[4] = {
        {},
        {{')', {{3, 3}}}},
        {{'&', {{13, 10}}}},
        {{'*', {{18, 3}, {6, 5}, {20, 10}, {3, 16}, {13, 16}, {23, 16}, {4, 22}, {22, 22}, {9, 24}}},
         {'<', {{3, 8}, {18, 14}, {8, 15}, {15, 17}, {15, 24}}},
         {'>', {{4, 2}, {15, 9}, {4, 10}, {13, 11}, {19, 16}, {21, 20}, {6, 22}}},
         {'[', {{4, 6}, {11, 8}, {20, 8}, {4, 12}, {24, 18}, {18, 23}, {5, 24}}},
         {']', {{6, 3}, {11, 10}, {19, 12}, {4, 20}, {24, 24}}}},
    };
    const std::vector<tVariant> variants = mRead(nArena01::kMapTextLines, "Arena01");
    ASSERT_EQ(variants.size(), 4u);
    ASSERT_EQ(nArena01::kMapVariantCount, 4);
    EXPECT_STREQ(nArena01::kMapVariantNames[4], "Arena01");  // the name table ends with the mission
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(names[v]);
        const tVariant& variant = variants[v];
        EXPECT_EQ(variant.fHeader, headers[v]);
        EXPECT_EQ(variant.fName, names[v]);
        EXPECT_STREQ(nArena01::kMapVariantNames[v], names[v]);
        EXPECT_EQ(variant.fSize, 25);
        std::map<char, int> counts;
        for (const auto& [letter, cell] : letters) {
            EXPECT_EQ(variant.mFind(letter), tCells{cell}) << "letter " << letter;
            counts[letter] = 1;
        }
        for (const auto& [c, cells] : terrain[v]) {
            // In reading order: row first.
            tCells sorted = cells;
            std::sort(sorted.begin(), sorted.end(), [](const tCell& a, const tCell& b) {
                return std::make_pair(a.second, a.first) < std::make_pair(b.second, b.first);
            });
            EXPECT_EQ(variant.mFind(c), sorted) << "character " << c;
            counts[c] = static_cast<int>(cells.size());
        }
        EXPECT_EQ(variant.mCounts(), counts);
    }
}

}  // namespace
