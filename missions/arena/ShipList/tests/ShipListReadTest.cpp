// The ship-list reader: every column of a ship line and of a fighter line where it belongs, the
// rules that make a line an entry, the two files read as a whole (fixture lists of our own), their
// line ends, and the game directory from the registry.
#include "GameFiles.h"
#include "ListFiles.h"
#include "ShipList.h"

#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using nListFiles::mFixture;
using nListFiles::mLine;
using nListFiles::mShipLine;

// Feeds the ship-list reader made-up lines and files and checks where each column ends up. The
// tests go from single lines through the parse functions, to whole files through mReadFiles, to
// mLoad, which finds the files by a directory in the registry. A ship's bays name fighters, so
// tests that fill bays from a single line first put those fighters into fFighters. File tests
// write under fixed names in the working folder, so each read replaces the files of the one
// before. The registry tests set up and remove their values around each test.
const char* const kWeapons[] = {"Phot", "Ph1", "DroVI", "ADD30", "MLR", "Ph9", ""};
// Known, unknown and empty texts stand at different places than in kWeapons, so a weapon read as
// an arc shows up. "MLR" is in both tables with different codes, 24 as a weapon and 37 as an arc.
const char* const kArcs[] = {"FA", "MLR", "1", "FXR", "360", "", "ALL"};

std::vector<std::string> keysOf(const tShipEntryList& list)
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < list.mCount(); ++i) {
        keys.push_back(list.mAt(i).fKey);
    }
    return keys;
}

// mView only points into the entry, so each text is copied into a string that can outlive it.
std::vector<std::string> textsOf(const tShipListEntry& entry)
{
    std::vector<std::string> texts;
    for (const tShortText& text : entry.fTexts148To152) {
        texts.emplace_back(text.mView());
    }
    return texts;
}

// Key and BPV are enough to tell which fighter a bay has copied.
tShipListEntry fighterEntry(const char* key, std::int32_t bpv)
{
    tShipListEntry entry;
    entry.fKey = key;
    entry.fBPV = bpv;
    return entry;
}

TEST(ShipLine, EveryColumnLandsWhereItBelongs)
{
    tShipList list;
    list.fFighters.mAppend(fighterEntry("F-A", 8));
    list.fFighters.mAppend(fighterEntry("F-B", 9));
    // A column not named here holds its own number, so a value that lands in the wrong field
    // betrays the column it came from.
    const std::string line = mLine(153, [](int i) -> std::string {
        switch (i) {
        case 1: return "Trevask";
        case 2: return "CA";
        case 3: return "T-KEY";
        case 4: return "DESTROYER";
        case 6: return "KM";
        case 10: return "H";
        case 11: return "11.5";
        // From here on, the bays take pairs of columns, a count and then a fighter's key: 114 and
        // 115, 116 and 117, 118 and 119, 120 and 121.
        case 114: return "2";
        case 115: return "F-A";
        case 116: return "0";
        case 117: return "F-MISSING";  // read past: the bay is empty
        case 118: return "3";
        case 119: return "F-B";
        case 120: return "";  // count empty: 0
        case 121: return "F-A";
        }
        // 75 columns make 25 mounts of three: value, weapon, arc. Column 101 is (101 - 27) / 3 =
        // 24 with remainder 2, the arc of the mount with key 73. Remainder 0 falls through and
        // gives the column's number as the value.
        if (i >= 27 && i <= 101) {
            const int mount = (i - 27) / 3;
            switch ((i - 27) % 3) {
            case 1: return kWeapons[mount % 7];
            case 2: return kArcs[mount % 7];
            }
        }
        if (i >= 148 && i <= 152) {
            return "t" + std::to_string(i);
        }
        return std::to_string(i);
    });
    tShipListEntry entry;
    // False asks for the second pass, which refuses class type 1; "DESTROYER" is 4.
    ASSERT_TRUE(list.mParseShipLine(line, entry, false));
    EXPECT_EQ(entry.fRace, 1);
    EXPECT_EQ(entry.fHull, 3);
    EXPECT_EQ(entry.fKey, "T-KEY");
    EXPECT_EQ(entry.fClassType, 4);
    EXPECT_EQ(entry.fBPV, 5);
    EXPECT_EQ(entry.fLetter, 3);
    EXPECT_EQ(entry.fFirstYear, 7);
    EXPECT_EQ(entry.fLastYear, 8);
    EXPECT_EQ(entry.fColumn9, 9);
    // The code of "H", not the column's number, which is 10.
    EXPECT_EQ(entry.fSize, 8);
    EXPECT_EQ(entry.fColumn11, 11.5f);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(entry.fColumns12To21[k], 12 + k);
    }
    // Seven values from five columns: 23 and 22 are stored a second time after 24.
    EXPECT_EQ(entry.fColumns22To26, (std::array<std::int32_t, 7>{22, 23, 24, 23, 22, 25, 26}));
    ASSERT_EQ(entry.fHardpoints.mSize(), 25);
    for (int m = 0; m < 25; ++m) {
        SCOPED_TRACE("mount " + std::to_string(49 + m));
        const tHardpoint* mount = entry.fHardpoints.mFind(49 + m);
        // ASSERT, because the lines below read through the pointer.
        ASSERT_NE(mount, nullptr);
        // The mount with key 73 has m = 24 and so takes its value from column 27 + 72 = 99.
        EXPECT_EQ(mount->fValue, 27 + 3 * m);
        EXPECT_EQ(mount->fWeaponText, kWeapons[m % 7]);
        EXPECT_EQ(mount->fWeapon, tShipList::mWeaponCode(kWeapons[m % 7]));
        EXPECT_EQ(mount->fArcText, kArcs[m % 7]);
        EXPECT_EQ(mount->fArc, tShipList::mArcCode(kArcs[m % 7]));
        // A ship line has no column for this; a fighter line has one per mount.
        EXPECT_EQ(mount->fExtra, 0);
    }
    // 48 and 74 lie just outside the keys 49 to 73.
    EXPECT_EQ(entry.fHardpoints.mFind(48), nullptr);
    EXPECT_EQ(entry.fHardpoints.mFind(74), nullptr);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(entry.fColumns102To113[k], 102 + k);
    }
    EXPECT_EQ(entry.fBays[0].fCount, 2);
    EXPECT_EQ(entry.fBays[0].mFighter().fKey, "F-A");
    EXPECT_EQ(entry.fBays[0].mFighter().fBPV, 8);
    EXPECT_EQ(entry.fBays[1].fCount, 0);
    // The bay holds no fighter, so mFighter answers with an empty base part and can be read
    // without a check.
    EXPECT_EQ(entry.fBays[1].mFighter().fKey, "");
    EXPECT_EQ(entry.fBays[2].fCount, 3);
    EXPECT_EQ(entry.fBays[2].mFighter().fKey, "F-B");
    EXPECT_EQ(entry.fBays[3].fCount, 0);
    // Column 129 comes twice, the second time after 130, so from there on the index is no longer
    // the column less 122.
    const std::array<std::int32_t, 27> late = {122, 123, 124, 125, 126, 127, 128, 129, 130,
                                               129, 131, 132, 133, 134, 135, 136, 137, 138,
                                               139, 140, 141, 142, 143, 144, 145, 146, 147};
    EXPECT_EQ(entry.fColumns122To147, late);
    EXPECT_EQ(textsOf(entry), (std::vector<std::string>{"t148", "t149", "t150", "t151", "t152"}));
    EXPECT_EQ(entry.fColumn153, 153);
    // These belong to fighter lines; a ship line leaves them 0.
    EXPECT_EQ(entry.fFighterValues, (std::array<std::int32_t, 5>{}));
}

TEST(ShipLine, TextsOfAnyLengthAreKeptWholeThroughCopies)
{
    // Longer than the 11 characters a mount text holds in place, so it goes to the heap; the name
    // below, with 40 characters, exceeds the 15 of a tShortText as well.
    const std::string longWeapon(40, 'w');
    const std::string longName = "The Longest Design Name Of All The Fleet";
    tShipList list;
    tShipListEntry entry;
    // Columns 28 and 29 are weapon and arc of mount 49, column 31 the weapon of mount 50.
    ASSERT_TRUE(list.mParseShipLine(
        mShipLine({{1, "QSV"}, {3, "Q-LONG"}, {28, longWeapon}, {29, "FA"}, {31, "Ph1"}, {148, longName}}),
        entry, false));
    EXPECT_EQ(entry.fHardpoints.mFind(49)->fWeaponText, longWeapon);
    // An unknown weapon gets code -1, but its text is kept.
    EXPECT_EQ(entry.fHardpoints.mFind(49)->fWeapon, -1);
    EXPECT_EQ(entry.fHardpoints.mFind(50)->fWeaponText, "Ph1");
    EXPECT_EQ(entry.fTexts148To152[0], longName);
    // Copies, assignment over texts of the other length, and an entry parsed again in place.
    tShipListEntry copy = entry;
    EXPECT_EQ(copy.fHardpoints.mFind(49)->fWeaponText, longWeapon);
    // The marks of the set mounts are assigned along with the mounts, so after this no key is
    // found, and the long texts are given up.
    copy = tShipListEntry();
    EXPECT_EQ(copy.fHardpoints.mFind(49), nullptr);
    copy = entry;
    tHardpoint& mount = *copy.fHardpoints.mSlot(49);
    // From the heap back into place: the heap copy has to be deleted here and its address
    // overwritten by the characters.
    mount.fWeaponText.mAssign("Ph2");
    EXPECT_EQ(mount.fWeaponText, "Ph2");
    mount.fWeaponText.mAssign(longName);
    // Assigning a text to itself must leave it whole.
    mount.fWeaponText = mount.fWeaponText;
    EXPECT_EQ(mount.fWeaponText, longName);
    EXPECT_EQ(entry.fHardpoints.mFind(49)->fWeaponText, longWeapon) << "the copy's texts are its own";
    // The entry still holds the long texts of the first line. Column 148 is empty this time, so
    // the old name must not survive.
    ASSERT_TRUE(list.mParseShipLine(mShipLine({{1, "QSV"}, {3, "Q-SHORT"}, {28, "Dis1"}}), entry, false));
    EXPECT_EQ(entry.fHardpoints.mFind(49)->fWeaponText, "Dis1");
    EXPECT_EQ(entry.fTexts148To152[0], "");
}

TEST(FighterLine, EveryColumnLandsWhereItBelongs)
{
    const std::string line = mLine(36, [](int i) -> std::string {
        switch (i) {
        case 1: return "QSV";
        case 2: return "Q-F";
        case 34: return "XSH";
        case 35: return "t35";
        case 36: return "t36";
        }
        // Twenty columns make five mounts of four: value, weapon, arc, extra. Column 23 is (23 -
        // 4) / 4 = 4 with remainder 3, the extra value of the fifth mount, key 53.
        if (i >= 4 && i <= 23) {
            const int mount = (i - 4) / 4;
            switch ((i - 4) % 4) {
            case 1: return kWeapons[mount];
            case 2: return kArcs[mount];
            }
        }
        return std::to_string(i);
    });
    tShipListEntry entry;
    ASSERT_TRUE(tShipList::mParseFighterLine(line, entry));
    EXPECT_EQ(entry.fRace, 6);
    EXPECT_EQ(entry.fKey, "Q-F");
    // Comes from "XSH" in column 34; any other text there gives the fighter hull.
    EXPECT_EQ(entry.fHull, tShipList::kHullShuttle);
    // Not taken from the columns of these numbers: 0 is the code of "SHUTTLE", and the letter's -1
    // is the code of an empty text.
    EXPECT_EQ(entry.fClassType, 0);
    EXPECT_EQ(entry.fLetter, -1);
    EXPECT_EQ(entry.fSize, 0);
    EXPECT_EQ(entry.fBPV, 29);
    EXPECT_EQ(entry.fFirstYear, 31);
    EXPECT_EQ(entry.fLastYear, 32);
    EXPECT_EQ(entry.fColumn9, 33);
    EXPECT_EQ(entry.fColumn11, 0.0f);
    // In the order they are stored, which is not that of the columns.
    EXPECT_EQ(entry.fFighterValues, (std::array<std::int32_t, 5>{3, 28, 24, 26, 30}));
    // The 27 is column 27. The two ones cannot be column 1, which holds the race's text, so the
    // reader sets them itself.
    EXPECT_EQ(entry.fColumns12To21, (std::array<std::int32_t, 10>{0, 0, 27, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(entry.fColumns22To26, (std::array<std::int32_t, 7>{}));
    EXPECT_EQ(entry.fColumns102To113, (std::array<std::int32_t, 12>{0, 0, 0, 0, 0, 6, 25, 0, 0, 0, 0, 0}));
    EXPECT_EQ(entry.fColumns122To147, (std::array<std::int32_t, 27>{}));
    // Columns 35, 34 and 36 fill the second to fourth text, in that order; the first and last stay
    // empty.
    EXPECT_EQ(textsOf(entry), (std::vector<std::string>{"", "t35", "XSH", "t36", ""}));
    EXPECT_EQ(entry.fColumn153, 0);
    // The line describes five mounts, yet the other 20 are set too, so looking up a key from 49 to
    // 73 in a parsed fighter gives a mount.
    ASSERT_EQ(entry.fHardpoints.mSize(), 25);
    for (int m = 0; m < 25; ++m) {
        SCOPED_TRACE("mount " + std::to_string(49 + m));
        const tHardpoint* mount = entry.fHardpoints.mFind(49 + m);
        ASSERT_NE(mount, nullptr);
        const bool fromLine = m < 5;
        EXPECT_EQ(mount->fValue, fromLine ? 4 + 4 * m : 0);
        EXPECT_EQ(mount->fWeaponText, fromLine ? kWeapons[m] : "");
        // An unused mount has weapon code 0, which is also the code of "Phot", while an empty
        // weapon text in the line gives -1. Only the text tells an unused mount from a "Phot".
        EXPECT_EQ(mount->fWeapon, fromLine ? tShipList::mWeaponCode(kWeapons[m]) : 0);
        EXPECT_EQ(mount->fArcText, fromLine ? kArcs[m] : "");
        EXPECT_EQ(mount->fArc, fromLine ? tShipList::mArcCode(kArcs[m]) : 0);
        EXPECT_EQ(mount->fExtra, fromLine ? 7 + 4 * m : 0);
    }
    for (const tFighterBay& bay : entry.fBays) {
        EXPECT_EQ(bay.fCount, 0);
    }
    // Only the exact text "XSH" makes a shuttle.
    tShipListEntry fighter;
    ASSERT_TRUE(tShipList::mParseFighterLine(mShipLine({{1, "QSV"}, {2, "Q-G"}, {34, "xsh"}}, 36), fighter));
    EXPECT_EQ(fighter.fHull, tShipList::kHullFighter);
}

TEST(ShipLine, WhatMakesALineAnEntry)
{
    tShipList list;
    list.fFighters.mAppend(fighterEntry("F-A", 8));
    struct tCase {
        const char* fWhat;
        std::string fLine;
        bool fFirstPass;
        bool fEntry;
        std::int32_t fRace;
    };
    // Fills the line to exactly 4095 characters: "Trevask", "CA" and their two tabs take 11, the
    // key 4084. One more character and the line is refused.
    const std::string longKey(4095 - std::string("Trevask\tCA\t").size(), 'k');
    // An empty race refuses a line, while an unknown one passes with race -2. The first pass takes
    // class type 1, the second the other types, unknown ones included. A bay with a count other
    // than 0, even a negative one, needs a fighter the list has; with count 0 its key is not
    // looked up.
    const tCase cases[] = {
        {"a design", mShipLine({{1, "Trevask"}, {3, "T-A"}, {4, "FRIGATE"}}), false, true, 1},
        {"empty race", mShipLine({{3, "T-A"}, {4, "FRIGATE"}}), false, false, -1},
        {"race not in the table", mShipLine({{1, "Exotica"}, {3, "X-A"}, {4, "FRIGATE"}}), false, true, -2},
        {"class type 1 in the first pass", mShipLine({{1, "QSV"}, {4, "PF"}}), true, true, 6},
        {"class type 1 in the second pass", mShipLine({{1, "QSV"}, {4, "PF"}}), false, false, 6},
        {"other class type in the first pass", mShipLine({{1, "QSV"}, {4, "CARRIER"}}), true, false, 6},
        {"class type not in the table, second pass", mShipLine({{1, "QSV"}, {4, "NONE"}}), false, true, 6},
        {"a bay naming a fighter the list lacks", mShipLine({{1, "QSV"}, {114, "2"}, {115, "F-X"}}), false,
         false, 6},
        {"the same key in an empty bay", mShipLine({{1, "QSV"}, {114, "0"}, {115, "F-X"}}), false, true, 6},
        {"a negative count fills the bay", mShipLine({{1, "QSV"}, {120, "-1"}, {121, "F-A"}}), false, true,
         6},
        {"only three columns", "Trevask\tCA\tT-A", false, true, 1},
        {"4095 characters", "Trevask\tCA\t" + longKey, false, true, 1},
        {"4096 characters", "Trevask\tCA\t" + longKey + "k", false, false, 1},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        tShipListEntry entry;
        EXPECT_EQ(list.mParseShipLine(c.fLine, entry, c.fFirstPass), c.fEntry);
        // The race of a refused line is left unchecked.
        if (c.fEntry) {
            EXPECT_EQ(entry.fRace, c.fRace);
        }
    }
}

TEST(ShipLine, ShortLinesReadTheMissingColumnsAsEmpty)
{
    tShipList list;
    list.fFighters.mAppend(fighterEntry("F-A", 8));
    // 113 columns: the last before the bays.
    tShipListEntry entry;
    ASSERT_TRUE(list.mParseShipLine(mShipLine({{1, "QSV"}, {3, "Q-A"}, {113, "5"}}, 113), entry, false));
    // The last of the twelve: 102 + 11 is column 113.
    EXPECT_EQ(entry.fColumns102To113[11], 5);
    for (const tFighterBay& bay : entry.fBays) {
        EXPECT_EQ(bay.fCount, 0);
    }
    EXPECT_EQ(entry.fTexts148To152[0], "");
    EXPECT_EQ(entry.fColumn153, 0);
    // 60 columns: mount 60's value is the last; no bays.
    ASSERT_TRUE(
        list.mParseShipLine(mShipLine({{1, "Thessk"}, {3, "U-CA"}, {59, "3"}, {60, "9"}}, 60), entry, false));
    // Column 59 is (59 - 27) / 3 = 10 with remainder 2, the arc of the mount with key 59, and the
    // text "3" has code 2. Column 60 then opens the mount with key 60.
    EXPECT_EQ(entry.fHardpoints.mFind(59)->fArc, 2);
    EXPECT_EQ(entry.fHardpoints.mFind(60)->fValue, 9);
    // Its columns are past the end of the line, yet the mount is set, with value 0.
    EXPECT_EQ(entry.fHardpoints.mFind(61)->fValue, 0);
    EXPECT_EQ(entry.fColumns102To113[0], 0);
    for (const tFighterBay& bay : entry.fBays) {
        EXPECT_EQ(bay.fCount, 0);
    }
}

// The contents of the two files, not their paths.
struct tListFiles {
    std::string fShips;
    std::string fFighters;
};

// A fixture that cannot be read comes back as an empty text, so it shows only in the checks that
// follow.
tListFiles fixtureText()
{
    return {nListFiles::mReadFile(mFixture("shiplist.txt")), nListFiles::mReadFile(mFixture("ftrlist.txt"))};
}

// Both texts are written as binary, so the line ends under test reach the reader unchanged. Each
// call overwrites the same two files.
bool readTexts(tShipList& list, const tListFiles& files)
{
    return list.mReadFiles(nListFiles::mWriteFile("read-ships.txt", files.fShips),
                           nListFiles::mWriteFile("read-fighters.txt", files.fFighters));
}

const std::vector<std::string> kFixtureShips = {
    "Q-PF1",  // class type 1, first pass
    "V-CA",  "V-CL",  "V-BS",  "V-BS2",  "V-BTS",  "T-B10K", "T-D7C", "T-D7K", "T-C8",  "T-PL3",
    "R-FF",  "R-DD",  "R-WD",  "R-CL",   "R-PL1",  "R-PL2",  "Q-DD",  "Q-WD",  "Q-CA",  "Q-NCA",
    "Q-CV",  "Q-CVY", "Z-FF",  "Z-DD",   "Z-WD",   "Z-CL",   "Z-DN",  "Z-BB",  "Z-BAT", "M-RG",
    "M-HS",  "M-GW",  "N-PL4", "N-STAR", "W-BATS", "X-CA",   "U-CA"};
// "Q-PF1" comes from the ship file: designs of class type 1 join the fighters after the fighter
// file's own, and stand among the ships too. That lets a ship's bay name them.
const std::vector<std::string> kFixtureFighters = {"V-F1", "Q-F1", "Q-SH", "Z-F1", "Q-PF1"};

TEST(ShipListFiles, FixtureListsReadInFileOrderByPass)
{
    tShipList list;
    ASSERT_TRUE(list.mReadFiles(mFixture("shiplist.txt"), mFixture("ftrlist.txt")));
    // Q-CVX names a fighter no list has; V-AFTER stands after the end line; Z-F9 after the
    // fighters' empty line; the heading lines before the first race are never parsed.
    EXPECT_EQ(keysOf(list.fShips), kFixtureShips);
    EXPECT_EQ(keysOf(list.fFighters), kFixtureFighters);

    tShipListEntry carrier;
    ASSERT_TRUE(list.fShips.mFind("Q-CV", carrier));
    EXPECT_EQ(carrier.fBays[0].fCount, 6);
    EXPECT_EQ(carrier.fBays[0].mFighter().fKey, "Q-F1");
    EXPECT_EQ(carrier.fBays[1].fCount, 2);
    EXPECT_EQ(carrier.fBays[1].mFighter().fKey, "Q-PF1");  // stands after the carrier in the file
    tShipListEntry pf;
    ASSERT_TRUE(list.mFindFighter("Q-PF1", pf));
    // The first pass itself fills bays, so the fighter file has to be read before it.
    EXPECT_EQ(pf.fBays[0].mFighter().fKey, "Q-SH");
    tShipListEntry shuttle;
    ASSERT_TRUE(list.mFindFighter("Q-SH", shuttle));
    EXPECT_EQ(shuttle.fHull, tShipList::kHullShuttle);
    EXPECT_EQ(shuttle.fLastYear, 99999);
    tShipListEntry stranger;
    ASSERT_TRUE(list.fShips.mFind("X-CA", stranger));
    // A race outside the table does not cost the ship its place in the list.
    EXPECT_EQ(stranger.fRace, -2);
}

TEST(ShipListFiles, CrlfLineEndsAndAMissingLastLineEndReadAlike)
{
    const tListFiles lf = fixtureText();
    // Puts a carriage return before each line feed, as in a text file written on Windows.
    auto crlf = [](std::string text) {
        std::string out;
        for (char c : text) {
            if (c == '\n') {
                out += '\r';
            }
            out += c;
        }
        return out;
    };
    // Takes off the final character, which must be the line feed; the text must not be empty, or
    // pop_back is undefined.
    auto cut = [](std::string text) {
        text.pop_back();
        return text;
    };
    const tListFiles variants[] = {{crlf(lf.fShips), crlf(lf.fFighters)},
                                   {cut(lf.fShips), cut(lf.fFighters)}};
    for (const tListFiles& files : variants) {
        tShipList list;
        ASSERT_TRUE(readTexts(list, files));
        EXPECT_EQ(keysOf(list.fShips), kFixtureShips);
        EXPECT_EQ(keysOf(list.fFighters), kFixtureFighters);
        tShipListEntry fighter;
        ASSERT_TRUE(list.mFindFighter("Z-F1", fighter));
        EXPECT_EQ(fighter.fTexts148To152[3], "Heavy");  // the last column of the line, without its line end
        tShipListEntry ship;
        ASSERT_TRUE(list.fShips.mFind("W-BATS", ship));
        EXPECT_EQ(ship.fClassType, 15);
    }
    // The last fighter line without its line end keeps its last character.
    tShipList list;
    // "Velmari", "V-F1" and "1" are columns 1 to 3, and 33 tabs lead on to column 36, which the
    // reader puts into the fourth text.
    ASSERT_TRUE(readTexts(list, {lf.fShips, "Velmari\tV-F1\t1" + std::string(33, '\t') + "Light"}));
    tShipListEntry fighter;
    ASSERT_TRUE(list.mFindFighter("V-F1", fighter));
    EXPECT_EQ(fighter.fTexts148To152[3], "Light");
}

TEST(ShipListFiles, LinesThatAreNoEntriesSkipShipsAndEndFighters)
{
    // Reading starts at the first "Velmari" line, so what stands before it is never parsed, not
    // even a good "Trevask" line.
    const std::string heading = "Race\tHull\tKey\n";
    const std::string velmari = mShipLine({{1, "Velmari"}, {3, "V-A"}, {4, "FRIGATE"}}) + "\n";
    const std::string trevask = mShipLine({{1, "Trevask"}, {3, "T-A"}, {4, "FRIGATE"}}) + "\n";
    // Race and key are enough for a fighter; the missing columns read as empty.
    const std::string fighterA = "Velmari\tV-F1\n";
    const std::string fighterB = "Velmari\tV-F2\n";
    struct tCase {
        const char* fWhat;
        tListFiles fFiles;
        std::vector<std::string> fShips;
        std::vector<std::string> fFighters;
    };
    // The same bad line has different effects: among the ships it is passed over, among the
    // fighters it ends the list, so "V-F2" is never reached. The limits differ too, as 1108
    // characters are already too many for a fighter line, while a ship line may have 4095. Without
    // its tab the end line is read as a ship of unknown race with an empty key, hence the ""
    // between "V-A" and "T-A".
    const tCase cases[] = {
        {"an empty line among the ships is skipped",
         {heading + velmari + "\n" + trevask, fighterA},
         {"V-A", "T-A"},
         {"V-F1"}},
        {"an over-long ship line is skipped",
         {velmari + "Velmari\t" + std::string(4100, 'x') + "\n" + trevask, fighterA},
         {"V-A", "T-A"},
         {"V-F1"}},
        {"an over-long fighter line ends the fighters",
         {velmari, fighterA + "Velmari\t" + std::string(1100, 'x') + "\n" + fighterB},
         {"V-A"},
         {"V-F1"}},
        {"an empty race ends the fighters", {velmari, fighterA + "\tV-F9\n" + fighterB}, {"V-A"}, {"V-F1"}},
        {"the end line without its tab is data",
         {velmari + "This is the last line.  End of File.\n" + trevask, fighterA},
         {"V-A", "", "T-A"},
         {"V-F1"}},
        {"no first race in either file", {heading + "Trevask\tCA\tT-A\n", "Race\nTrevask\tT-F1\n"}, {}, {}},
        {"empty files", {"", ""}, {}, {}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        tShipList list;
        // Empty files and files without a first race still count as read; the lists are just
        // empty.
        ASSERT_TRUE(readTexts(list, c.fFiles));
        EXPECT_EQ(keysOf(list.fShips), c.fShips);
        EXPECT_EQ(keysOf(list.fFighters), c.fFighters);
    }
}

TEST(ShipListFiles, EitherFileMissingReadsNothing)
{
    const std::string missing = nListFiles::mPath("no-such-list.txt");
    tShipList noShips;
    EXPECT_FALSE(noShips.mReadFiles(missing, mFixture("ftrlist.txt")));
    // Failure must not leave one list filled and the other empty.
    EXPECT_TRUE(noShips.fShips.mEmpty() && noShips.fFighters.mEmpty());
    tShipList noFighters;
    // Here the ship file is there and readable, but its ships must not be kept without the
    // fighters their bays refer to.
    EXPECT_FALSE(noFighters.mReadFiles(mFixture("shiplist.txt"), missing));
    EXPECT_TRUE(noFighters.fShips.mEmpty() && noFighters.fFighters.mEmpty());
}

// The game's directory in the registry, kept for the test's time and removed afterwards.
class GameDirectoryTest : public testing::Test {
protected:
    // Selector 1 reads the value "Directory" of this key.
    static constexpr const char* kKey = "Software\\Morvane\\Voidline Corsan Pirates";
    // Selector 0 reads the value "Path" of this one.
    static constexpr const char* kOtherKey = "Software\\Morvane\\Voidline Prime";

    void SetUp() override
    {
        // The store is chosen before any test writes a value.
        nPlatform::mSetRegistryStore(nListFiles::mPath("game-registry.ini"));
        // A game folder holding the fixture lists.
        const std::filesystem::path specs = std::filesystem::current_path() / "game" / "Assets" / "specs";
        // Has to come before the files are written: opening a file does not create its folders,
        // and mWriteFile does not report a failure.
        std::filesystem::create_directories(specs);
        for (const char* name : {"shiplist.txt", "ftrlist.txt"}) {
            nListFiles::mWriteFile("game/Assets/specs/" + std::string(name),
                                   nListFiles::mReadFile(mFixture(name)));
        }
        // Ends without a separator, like the first directory in the test below.
        fGame = (std::filesystem::current_path() / "game").string();
    }
    // Runs even when an ASSERT has ended the test early. The values are deleted before the store
    // is reset, so that the deletions go to the store they were written to.
    void TearDown() override
    {
        nPlatform::mDeleteMachineValue(kKey, "Directory");
        nPlatform::mDeleteMachineValue(kOtherKey, "Path");
        nPlatform::mSetRegistryStore("");
        std::remove(nListFiles::mPath("game-registry.ini").c_str());
    }
    std::string fGame;
};

TEST_F(GameDirectoryTest, SpecsFolderBySelectorAndMetaFlag)
{
    // One directory is written without a closing backslash and the other with one; each path must
    // come out with exactly one.
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", "C:\\Games\\Corsan"));
    ASSERT_TRUE(nPlatform::mWriteMachineString(kOtherKey, "Path", "D:\\Prime\\"));
    struct tCase {
        std::int32_t fSelector;
        // Any value other than 0 selects the "MetaAssets" folder, 7 as well as 1.
        std::int32_t fMeta;
        const char* fPath;  // null: fails
    };
    const tCase cases[] = {
        {1, 0, "C:\\Games\\Corsan\\Assets\\specs\\"},
        {1, 1, "C:\\Games\\Corsan\\MetaAssets\\"},
        {0, 0, "D:\\Prime\\Assets\\specs\\"},
        {0, 7, "D:\\Prime\\MetaAssets\\"},
        {2, 0, nullptr},
        {-1, 0, nullptr},
    };
    for (const tCase& c : cases) {
        // A selector other than 0 or 1 must fail and leave this text as it is.
        std::string path = "unchanged";
        EXPECT_EQ(tShipList::mGetSpecsDirectory(c.fSelector, c.fMeta, path), c.fPath != nullptr)
            << c.fSelector << "/" << c.fMeta;
        EXPECT_EQ(path, c.fPath ? c.fPath : "unchanged");
    }
    // 255 characters fit the directory buffer; 256 do not.
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", std::string(255, 'd')));
    std::string directory;
    EXPECT_TRUE(nGameFiles::mGameDirectory(1, directory));
    // The closing backslash is added after the length check, so the result may have 256
    // characters.
    EXPECT_EQ(directory, std::string(255, 'd') + "\\");
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", std::string(256, 'd')));
    EXPECT_FALSE(nGameFiles::mGameDirectory(1, directory));
}

TEST_F(GameDirectoryTest, LoadFindsTheListsThroughTheRegistry)
{
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", fGame));
    tShipList list;
    // Selector 1 with meta flag 0 leads to "Assets\specs" below fGame, where SetUp put the fixture
    // lists.
    ASSERT_TRUE(list.mLoad(1, 0));
    EXPECT_EQ(keysOf(list.fShips), kFixtureShips);
    EXPECT_EQ(keysOf(list.fFighters), kFixtureFighters);

    nPlatform::mDeleteMachineValue(kKey, "Directory");
    tShipList none;
    // The files are still there; without the registry value they are not found, and both lists
    // stay empty.
    EXPECT_FALSE(none.mLoad(1, 0));
    EXPECT_TRUE(none.fShips.mEmpty() && none.fFighters.mEmpty());
}

}  // namespace
