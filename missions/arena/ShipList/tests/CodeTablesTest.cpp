// The seven code tables of the ship-list columns, entry by entry as they are given, with their
// letter-case rule and the codes of empty and unknown texts.
#include "ShipList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds tShipList's translation functions to the texts and codes expected of them. Each table test
// hands one function, its pairs and two default codes to expectTable, which looks every text up as
// given and again through upper and lower. Sizes are checked apart, because their rule reads the
// leading characters and mostly counts letter case. The functions are called without a list
// object, so the tests share no state and can run in any order.
struct tPair {
    const char* fText;
    std::int32_t fCode;
};

using tCodeFn = std::int32_t (*)(std::string_view);

// Changes the letters a to z alone, whatever the locale; digits, blanks and underscores stay, so
// "Dis1" becomes "DIS1".
std::string upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Every text gives its code in its own, upper and lower case; the empty text and texts outside
// the table give their defaults.
void expectTable(tCodeFn code, const std::vector<tPair>& pairs, std::int32_t empty, std::int32_t other,
                 const std::vector<const char*>& outside)
{
    // EXPECT rather than ASSERT, so one wrong pair does not hide those after it; the quoted text
    // in the message tells which pair failed.
    for (const tPair& p : pairs) {
        EXPECT_EQ(code(p.fText), p.fCode) << '"' << p.fText << '"';
        EXPECT_EQ(code(upper(p.fText)), p.fCode) << '"' << p.fText << "\" in capitals";
        EXPECT_EQ(code(lower(p.fText)), p.fCode) << '"' << p.fText << "\" in lower case";
    }
    // The empty text has a default of its own: for races it is -1 where an unknown text gives -2,
    // while hulls give 43 for both.
    EXPECT_EQ(code(""), empty);
    for (const char* text : outside) {
        EXPECT_EQ(code(text), other) << '"' << text << '"';
    }
}

TEST(ShipListCodes, Races)
{
    // "Corsan" must give 16 although eight longer texts begin with it, and "Corsan2" must give
    // none of them: the whole text has to match. The blanks around "Velmari" show that nothing is
    // trimmed. The codes jump from 17 to 23.
    expectTable(tShipList::mRaceCode,
                {{"Velmari", 0},
                 {"Trevask", 1},
                 {"Sorelian", 2},
                 {"Pardan", 3},
                 {"Ketrel", 4},
                 {"Thessk", 5},
                 {"QSV", 6},
                 {"Vuldran", 7},
                 {"CorsanCorsan", 8},
                 {"CorsanVashkar", 9},
                 {"CorsanPrime", 10},
                 {"CorsanEmberclaw", 11},
                 {"CorsanGorehounds", 12},
                 {"CorsanSyndicate", 13},
                 {"CorsanStormbrand", 14},
                 {"CorsanTellumo", 15},
                 {"Corsan", 16},
                 {"Monster", 17},
                 {"Neutral", 23}},
                -1, -2, {"Velmar", "Velmari ", " Velmari", "Corsan2", "18", "Monsters"});
}

TEST(ShipListCodes, Hulls)
{
    // "F" and "FF" are separate entries and "FFF" is neither. No text has code 25, and the digits
    // "25" are just an unknown text. The default 43 lies above every code of the table.
    expectTable(tShipList::mHullCode,
                {{"FF", 0},      {"DD", 1},    {"CL", 2},       {"CA", 3},   {"DN", 4},   {"F", 5},
                 {"SB", 6},      {"BS", 7},    {"BT", 8},       {"AB", 9},   {"KLP", 10}, {"KDP", 11},
                 {"KSD", 12},    {"MRG", 13},  {"MGW", 14},     {"MDM", 15}, {"MHS", 16}, {"MHG", 17},
                 {"MVC", 18},    {"MIT", 19},  {"BOX", 20},     {"XMN", 21}, {"FTR", 22}, {"SHT", 23},
                 {"Planet", 24}, {"Star", 26}, {"Asteroid", 27}},
                43, 43, {"Unknown", "FFF", "25", "Planets", " CA"});
}

TEST(ShipListCodes, ClassTypes)
{
    // The underscore is part of the text, so "HEAVY CRUISER" with a blank is unknown, and so is
    // "PFS", which merely begins like "PF".
    expectTable(tShipList::mClassCode, {{"SHUTTLE", 0},           {"PF", 1},
                                        {"FREIGHTER", 2},         {"FRIGATE", 3},
                                        {"DESTROYER", 4},         {"WAR_DESTROYER", 5},
                                        {"LIGHT_CRUISER", 6},     {"HEAVY_CRUISER", 7},
                                        {"NEW_HEAVY_CRUISER", 8}, {"HEAVY_BATTLECRUISER", 9},
                                        {"CARRIER", 10},          {"DREADNOUGHT", 11},
                                        {"BATTLESHIP", 12},       {"LISTENING_POST", 13},
                                        {"BASE_STATION", 14},     {"BATTLE_STATION", 15},
                                        {"STARBASE", 16},         {"MONSTER", 17},
                                        {"PLANET", 18},           {"SPECIAL", 19}},
                -1, -1, {"NONE", "HEAVY CRUISER", "PFS", "1"});
}

TEST(ShipListCodes, Letters)
{
    // A single blank is an entry with code 16, yet two blanks are unknown and the empty text gives
    // -1, so a caller that trims the column would change its code. Code 8 belongs to no text.
    expectTable(tShipList::mLetterCode,
                {{"C", 0},
                 {"D", 1},
                 {"K", 2},
                 {"KM", 3},
                 {"M", 4},
                 {"S", 5},
                 {"R", 6},
                 {"NT", 7},
                 {"E", 9},
                 {"I", 10},
                 {"L", 11},
                 {"P", 12},
                 {"Q", 13},
                 {"T", 14},
                 {"V", 15},
                 {" ", 16},
                 {"A", 17}},
                -1, -1, {"  ", "B", "N", "8", "CC"});
}

TEST(ShipListCodes, SizesByTheirFirstCharacterWithLetterCase)
{
    // The two characters "AA" give 0 in any letter case and are matched as a whole, since "AAA"
    // gives 1. Otherwise the first character decides, and only as a capital from A to H: "Hx"
    // gives 8, "hx" gives -1.
    const tPair cases[] = {{"", -1},  {"AA", 0},  {"aa", 0}, {"Aa", 0},  {"A", 1},   {"Ab", 1}, {"a", -1},
                           {"B", 2},  {"C", 3},   {"D", 4},  {"E", 5},   {"F", 6},   {"G", 7},  {"H", 8},
                           {"Hx", 8}, {"hx", -1}, {"I", -1}, {"AAA", 1}, {" A", -1}, {"1", -1}};
    for (const tPair& c : cases) {
        EXPECT_EQ(tShipList::mSizeCode(c.fText), c.fCode) << '"' << c.fText << '"';
    }
}

TEST(ShipListCodes, Weapons)
{
    // The codes have gaps after 26 and after 40; "27" falls in the first and is still only an
    // unknown text. "FA" is an arc, so the tables are not mixed.
    expectTable(tShipList::mWeaponCode,
                {{"Phot", 0},   {"PhoF", 1},  {"PhoH", 2},  {"Dis1", 3},  {"Dis2", 4},   {"Dis3", 5},
                 {"Dis4", 6},   {"DisF", 7},  {"DisH", 8},  {"Fus", 9},   {"FusF", 10},  {"HB", 11},
                 {"HellF", 12}, {"PlaR", 13}, {"PlaS", 14}, {"PlaG", 15}, {"PlaF", 16},  {"PlaI", 17},
                 {"PlaD", 18},  {"PlaX", 19}, {"PlaE", 20}, {"ESG", 21},  {"ESGL", 22},  {"PPD", 23},
                 {"MLR", 24},   {"PhA", 25},  {"PhB", 26},  {"DroA", 30}, {"DroB", 31},  {"DroC", 32},
                 {"DroD", 33},  {"DroE", 34}, {"DroF", 35}, {"DroG", 36}, {"DroH", 37},  {"DroI", 38},
                 {"DroVI", 39}, {"DroM", 40}, {"Ph1", 43},  {"Ph2", 44},  {"Ph3", 45},   {"PhG", 46},
                 {"PhG2", 47},  {"Ph4", 48},  {"PhX", 49},  {"ADD6", 50}, {"ADD12", 51}, {"ADD30", 52}},
                -1, -1, {"Ph5", "Dis5", "FA", "27"});
}

TEST(ShipListCodes, Arcs)
{
    // "MLR" is an arc with code 37 here and a weapon with code 24 above, so a text means something
    // only together with its column. The codes skip from 2 to 8 and from 37 to 40.
    expectTable(tShipList::mArcCode,
                {{"1", 0},     {"2", 1},     {"3", 2},     {"FA", 8},   {"RS", 9},   {"FRR", 10}, {"FLL", 11},
                 {"FH", 12},   {"RH", 13},   {"LS", 14},   {"FX", 15},  {"RX", 16},  {"RRR", 17}, {"LLR", 18},
                 {"FAR", 19},  {"FAL", 20},  {"ALL", 21},  {"RW", 22},  {"LW", 23},  {"FHR", 24}, {"FHL", 25},
                 {"RA", 26},   {"RWX", 27},  {"LWX", 28},  {"RP", 29},  {"LP", 30},  {"RAR", 31}, {"RAL", 32},
                 {"FLLX", 33}, {"FRRX", 34}, {"FARA", 35}, {"KFX", 36}, {"MLR", 37}, {"FXL", 40}, {"FXR", 41},
                 {"RXL", 42},  {"RXR", 43}},
                -1, -1, {"4", "360", "Ph1", "FAX"});
}

}  // namespace
