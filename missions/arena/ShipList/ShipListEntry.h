// One design of the game's ship list or fighter list, as the ship-list reader fills it: the base
// part (race, hull, key, class type, value, years, the numbered columns, the weapon mounts and the
// texts) and four fighter bays.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

// A field's text kept in the entry itself: up to N - 1 characters in place (the texts of weapon
// and arc columns are a few letters), a longer one on the heap. A fraction of a standard string's
// size, which matters in an entry of 25 mounts that every list load makes thousands of.
template <std::size_t N>
class tInlineText {
    static_assert(N > sizeof(void*), "room for the heap copy's address and the count");

public:
    tInlineText() = default;
    tInlineText(const tInlineText& other) { mAssign(other.mView()); }
    tInlineText& operator=(const tInlineText& other)
    {
        if (this != &other) {
            mAssign(other.mView());
        }
        return *this;
    }
    ~tInlineText()
    {
        if (mOnHeap()) {
            delete mHeap();
        }
    }

    // Short texts, nearly all of them, are copied in place without a call.
    void mAssign(std::string_view text)
    {
        if (text.size() <= kInline && !mOnHeap()) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                fBytes[i] = text[i];
            }
            fBytes[kInline] = static_cast<char>(text.size());
            return;
        }
        mAssignSlowly(text);
    }
    std::string_view mView() const
    {
        if (mOnHeap()) {
            const std::string* heap = mHeap();
            return std::string_view(heap->data(), heap->size());
        }
        return std::string_view(fBytes, static_cast<unsigned char>(fBytes[kInline]));
    }
    bool mEmpty() const { return mView().empty(); }

    friend bool operator==(const tInlineText& a, std::string_view b) { return a.mView() == b; }
    friend bool operator==(const tInlineText& a, const char* b) { return a.mView() == std::string_view(b); }
    friend std::ostream& operator<<(std::ostream& out, const tInlineText& text)
    {
        return out << text.mView();
    }

private:
    // The characters in place and their count in the last byte; a longer text's heap copy has its
    // address in the first bytes and kOnHeap as the count.
    static constexpr std::size_t kInline = N - 1;
    static constexpr unsigned char kOnHeap = 0xFF;

    bool mOnHeap() const { return static_cast<unsigned char>(fBytes[kInline]) == kOnHeap; }
    std::string* mHeap() const
    {
        std::string* heap = nullptr;
        std::memcpy(&heap, fBytes, sizeof heap);
        return heap;
    }
    void mAssignSlowly(std::string_view text)
    {
        if (text.size() > kInline) {
            if (mOnHeap()) {
                mHeap()->assign(text.data(), text.size());  // assign copes with its own text
                return;
            }
            std::string* heap = new std::string(text);
            std::memcpy(fBytes, &heap, sizeof heap);
            fBytes[kInline] = static_cast<char>(kOnHeap);
            return;
        }
        // On the heap now: the text may lie in the heap copy, so it is taken before the copy goes.
        char copy[kInline];
        text.copy(copy, text.size());
        delete mHeap();
        std::memcpy(fBytes, copy, text.size());
        fBytes[kInline] = static_cast<char>(text.size());
    }

    char fBytes[N] = {};
};

// Mount texts: eleven characters in place; longer texts: fifteen.
using tMountText = tInlineText<12>;
using tShortText = tInlineText<16>;

// One weapon mount: codes and the texts they were read from.
struct tHardpoint {
    std::int32_t fWeapon = 0;
    std::int32_t fValue = 0;
    std::int32_t fArc = 0;
    std::int32_t fExtra = 0;
    tMountText fWeaponText;
    tMountText fArcText;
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
    std::array<tShortText, 5> fTexts148To152;
    std::int32_t fColumn153 = 0;
    // Fighter lines only: their columns 3, 28, 24, 26 and 30.
    std::array<std::int32_t, 5> fFighterValues{};
};

// A bay: a copy of the base part of the fighter it holds, and how many. The copy is held as a
// shared, never changed value, so that copying an entry copies no fighter.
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
