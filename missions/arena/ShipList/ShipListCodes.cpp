// The translation functions of the ship-list columns: each text is looked up without letter case
// in its table (a hash table of the lower-case texts, built at load).
#include "ShipList.h"
#include "ShipListCodes.h"

#include <cstring>
#include <string_view>

namespace {

using nShipListCodes::tCodeTable;

// The longest text of any table; a longer field is in none.
constexpr std::size_t kLongestText = 24;

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Every byte's lower case, for the lookups' inner loop.
struct tLowerCase {
    char fOf[256] = {};
    constexpr tLowerCase()
    {
        for (int c = 0; c < 256; ++c) {
            fOf[c] = lower(static_cast<char>(c));
        }
    }
};
constexpr tLowerCase kLowerCase;

// The lower-case texts of one table in an open-addressed hash table: a field is looked up with one
// hash and, mostly, one comparison (every list line holds some fifty coded fields). A text of up
// to eight characters is packed into one 64-bit word, hashed and compared as that word.
class tCodeIndex {
public:
    explicit tCodeIndex(const tCodeTable& table)
    {
        for (std::size_t i = 0; i < table.fCount; ++i) {
            const std::string_view text = table.fEntries[i].fText;
            if (text.empty() || text.size() > kLongestText) {
                continue;
            }
            tSlot entry;
            entry.fLength = static_cast<std::uint8_t>(text.size());
            for (std::size_t k = 0; k < text.size(); ++k) {
                entry.fText[k] = lower(text[k]);
            }
            entry.fPacked = mPack(entry.fText, entry.fLength);
            entry.fCode = table.fEntries[i].fCode;
            // The first text of a spelling wins, as a search in table order finds it.
            std::size_t at = mSlotOf(entry.fText, entry.fLength, entry.fPacked);
            while (fSlots[at].fLength != 0 && !mSame(fSlots[at], entry.fText, entry.fLength, entry.fPacked)) {
                at = (at + 1) & (kSlots - 1);
            }
            if (fSlots[at].fLength == 0) {
                fSlots[at] = entry;
            }
        }
    }

    // The code of the text, or `otherwise`.
    std::int32_t mFind(std::string_view text, std::int32_t otherwise) const
    {
        const std::size_t length = text.size();
        if (length <= kPackable) {
            // The common case, a few letters: packed, hashed and compared as one word.
            std::uint64_t packed = 0;
            for (std::size_t i = 0; i < length; ++i) {
                packed |= static_cast<std::uint64_t>(
                              static_cast<unsigned char>(kLowerCase.fOf[static_cast<unsigned char>(text[i])]))
                          << (8 * i);
            }
            for (std::size_t at = mSlotOf(nullptr, length, packed);; at = (at + 1) & (kSlots - 1)) {
                const tSlot& slot = fSlots[at];
                if (slot.fLength == 0) {
                    return otherwise;
                }
                if (slot.fPacked == packed && slot.fLength == length) {
                    return slot.fCode;
                }
            }
        }
        if (length > kLongestText) {
            return otherwise;
        }
        char key[kLongestText];
        for (std::size_t i = 0; i < length; ++i) {
            key[i] = kLowerCase.fOf[static_cast<unsigned char>(text[i])];
        }
        const std::uint64_t packed = mPack(key, length);
        for (std::size_t at = mSlotOf(key, length, packed);; at = (at + 1) & (kSlots - 1)) {
            const tSlot& slot = fSlots[at];
            if (slot.fLength == 0) {
                return otherwise;
            }
            if (mSame(slot, key, length, packed)) {
                return slot.fCode;
            }
        }
    }

private:
    // More than four times the largest table, so that probes stay short and a free slot is found.
    static constexpr std::size_t kSlots = 256;
    static constexpr std::size_t kPackable = 8;

    struct tSlot {
        std::uint64_t fPacked = 0;  // the first eight characters
        std::uint8_t fLength = 0;   // 0: free
        char fText[kLongestText] = {};
        std::int32_t fCode = 0;
    };

    static std::uint64_t mPack(const char* text, std::size_t length)
    {
        std::uint64_t packed = 0;
        for (std::size_t i = 0; i < length && i < kPackable; ++i) {
            packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
        }
        return packed;
    }
    static std::size_t mSlotOf(const char* text, std::size_t length, std::uint64_t packed)
    {
        std::uint64_t hash = packed ^ length;
        for (std::size_t i = kPackable; i < length; ++i) {
            hash = (hash ^ static_cast<unsigned char>(text[i])) * 0x100000001B3u;
        }
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> 56) & (kSlots - 1);
    }
    static bool mSame(const tSlot& slot, const char* key, std::size_t length, std::uint64_t packed)
    {
        if (slot.fLength != length || slot.fPacked != packed) {
            return false;
        }
        for (std::size_t i = kPackable; i < length; ++i) {
            if (slot.fText[i] != key[i]) {
                return false;
            }
        }
        return true;
    }

    tSlot fSlots[kSlots];
};

// The indexes, built when the plug-in is loaded (the tables themselves are constants), so that a
// lookup asks for no first-use guard.
const tCodeIndex kRacesIndex(nShipListCodes::kRaces);
const tCodeIndex kHullsIndex(nShipListCodes::kHulls);
const tCodeIndex kClassesIndex(nShipListCodes::kClasses);
const tCodeIndex kLettersIndex(nShipListCodes::kLetters);
const tCodeIndex kWeaponsIndex(nShipListCodes::kWeapons);
const tCodeIndex kArcsIndex(nShipListCodes::kArcs);

}  // namespace

std::int32_t tShipList::mRaceCode(std::string_view text)
{
    return text.empty() ? -1 : kRacesIndex.mFind(text, -2);
}

std::int32_t tShipList::mHullCode(std::string_view text)
{
    return text.empty() ? 43 : kHullsIndex.mFind(text, 43);
}

std::int32_t tShipList::mClassCode(std::string_view text)
{
    return text.empty() ? -1 : kClassesIndex.mFind(text, -1);
}

std::int32_t tShipList::mLetterCode(std::string_view text)
{
    return text.empty() ? -1 : kLettersIndex.mFind(text, -1);
}

std::int32_t tShipList::mWeaponCode(std::string_view text)
{
    return text.empty() ? -1 : kWeaponsIndex.mFind(text, -1);
}

std::int32_t tShipList::mArcCode(std::string_view text)
{
    return text.empty() ? -1 : kArcsIndex.mFind(text, -1);
}

std::int32_t tShipList::mSizeCode(std::string_view text)
{
    if (text.empty()) {
        return -1;
    }
    if (text.size() == 2 && lower(text[0]) == 'a' && lower(text[1]) == 'a') {
        return 0;
    }
    // Otherwise only the first character counts, with its letter case.
    const char first = text[0];
    return first >= 'A' && first <= 'H' ? first - 'A' + 1 : -1;
}
