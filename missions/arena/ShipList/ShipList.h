// tShipList: the game's ship list ("shiplist.txt": ships, bases, monsters, planets and the small
// craft of class type 1) and fighter list ("ftrlist.txt": fighters and shuttles) read from the
// specs folder of the game's directory, and the seven code tables that turn the lists' text
// columns into numbers. Every user loads a fresh list, narrows copies of fShips and drops it.
#pragma once

#include "ShipEntryList.h"

#include <cstdint>
#include <string>
#include <string_view>

class tShipList {
public:
    // Longest line of each file, its line end not counted; a longer line is no entry.
    static constexpr std::size_t kMaxShipLine = 4095;
    static constexpr std::size_t kMaxFighterLine = 1023;
    // A larger file is not read at all.
    static constexpr std::size_t kMaxFileSize = 64u << 20;

    // The specs folder of the game's directory, then both files; true when both could be opened.
    // Every caller in the mission passes selector 1 and meta flag 0.
    bool mLoad(std::int32_t selector, std::int32_t metaFlag);
    // The game's directory from the registry (selector 1: the value "Directory" of
    // "Software\Morvane\Voidline Corsan Pirates", 0: "Path" of "Software\Morvane\Voidline
    // Prime"), with "Assets\specs\" (meta flag 0) or "MetaAssets\" appended. False when the value
    // cannot be read or the selector is another.
    static bool mGetSpecsDirectory(std::int32_t selector, std::int32_t metaFlag, std::string& path);
    // Reads the fighter list, then the ship list in two passes (class type 1 first); false, and
    // nothing read, when either file cannot be opened.
    bool mReadFiles(const std::string& shipListPath, const std::string& fighterListPath);
    // The same over the two files' contents.
    void mReadTexts(const std::string& shipList, const std::string& fighterList);

    // Whether a ship line is read in that pass, by its race and class type columns alone.
    static bool mIsOfPass(std::string_view line, bool classTypeOnePass);
    // One line, its line end cut off, into an entry; true when the line is an entry (every field
    // of the entry is then set, whatever it held).
    bool mParseShipLine(std::string_view line, tShipListEntry& entry, bool classTypeOnePass) const;
    static bool mParseFighterLine(std::string_view line, tShipListEntry& entry);
    bool mFindFighter(const std::string& key, tShipListEntry& entry) const;

    // The code tables. Each takes one field's text and never fails: a text not in its table gives
    // the table's default.
    static std::int32_t mRaceCode(std::string_view text);    // "" -1, other -2
    static std::int32_t mHullCode(std::string_view text);    // "" and other 43
    static std::int32_t mClassCode(std::string_view text);   // "" and other -1
    static std::int32_t mLetterCode(std::string_view text);  // "" and other -1
    static std::int32_t mSizeCode(std::string_view text);    // "" -1, "AA" 0, else by first character
    static std::int32_t mWeaponCode(std::string_view text);  // "" and other -1
    static std::int32_t mArcCode(std::string_view text);     // "" and other -1

    // Race 0's name: where the data of both files begins.
    static constexpr const char* kFirstRaceName = "Velmari";
    // The ship list's end line (its first 37 characters).
    static constexpr std::string_view kEndLine = "\tThis is the last line.  End of File.";
    // Hull codes the reader gives fighter-list entries.
    static constexpr std::int32_t kHullFighter = 22;
    static constexpr std::int32_t kHullShuttle = 23;
    // The class type of the small craft read in the first pass.
    static constexpr std::int32_t kClassPF = 1;

    tShipEntryList fShips;
    tShipEntryList fFighters;
};
