// One design of the game's ship list or fighter list, as the ship-list reader fills it: the base
// part (race, hull, key, class type, value, years, the numbered columns, the weapon mounts and the
// texts) and four fighter bays.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// One weapon mount: codes and the texts they were read from.
struct tHardpoint {
    std::int32_t fWeapon = 0;
    std::int32_t fValue = 0;
    std::int32_t fArc = 0;
    std::string fWeaponText;
    std::string fArcText;
    std::int32_t fExtra = 0;
};

// The mounts of one design by mount key, 49 to 73. A fresh entry has none; every entry the reader
// makes has all 25 (a fighter's 54 to 73 empty).
class tHardpoints {
public:
    static constexpr std::int32_t kFirstKey = 49;
    static constexpr std::int32_t kLastKey = 73;
    static constexpr std::int32_t kCount = kLastKey - kFirstKey + 1;

    // The mount of that key; none when the key is outside 49..73 or not set.
    const tHardpoint* mFind(std::int32_t key) const;
    // Sets the mount of that key; a key outside 49..73 is ignored.
    void mSet(std::int32_t key, const tHardpoint& mount);
    // The mount of that key to fill in, marked as set; none outside 49..73.
    tHardpoint* mSlot(std::int32_t key);
    std::int32_t mSize() const;

private:
    std::array<tHardpoint, kCount> fMounts{};
    std::uint32_t fSet = 0;  // bit k: key 49 + k is set
};

// The base part of an entry: what a fighter bay carries of the fighter it holds.
struct tShipListBase {
    std::int32_t fRace = 0;       // race code
    std::int32_t fHull = 0;       // hull code
    std::string fKey;             // design key: entries are found and ships requested by it
    std::int32_t fClassType = 0;  // class type
    std::int32_t fBPV = 0;        // combat value
    std::int32_t fLetter = 0;     // letter code
    std::int32_t fFirstYear = 0;  // first service year
    std::int32_t fLastYear = 0;   // last service year
    std::int32_t fColumn9 = 0;    // the range filter's kind 1
    std::int32_t fSize = 0;       // size code
    float fColumn11 = 0.0f;
    std::array<std::int32_t, 10> fColumns12To21{};
    // Columns 22, 23, 24, 23 again, 22 again, 25, 26.
    std::array<std::int32_t, 7> fColumns22To26{};
    tHardpoints fHardpoints;
    std::array<std::int32_t, 12> fColumns102To113{};
    // Columns 122 to 130, 129 again, 131 to 147.
    std::array<std::int32_t, 27> fColumns122To147{};
    std::array<std::string, 5> fTexts148To152;
    std::int32_t fColumn153 = 0;
    // Fighter lines only: their columns 3, 28, 24, 26 and 30.
    std::array<std::int32_t, 5> fFighterValues{};
};

// A bay: the base part of the fighter it holds and how many. The base part is held as a shared,
// never changed value, so that copying an entry copies no fighter.
struct tFighterBay {
    std::shared_ptr<const tShipListBase> fFighter;
    std::int32_t fCount = 0;  // 0: the bay is empty

    // The fighter's base part; a fresh base part for an empty bay.
    const tShipListBase& mFighter() const;
};

struct tShipListEntry : tShipListBase {
    static constexpr int kBayCount = 4;
    std::array<tFighterBay, kBayCount> fBays;
};
