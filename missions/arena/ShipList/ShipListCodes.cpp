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
// to eight characters is packed into one 64-bit word, hashed and compared as that word; the slots
// hold that word, the code and the length (16 bytes), and the characters past the eighth of a
// longer text lie apart, read only for such a text.
class tCodeIndex {
public:
    explicit tCodeIndex(const tCodeTable& table)
    {
        for (std::size_t i = 0; i < table.fCount; ++i) {
            const std::string_view text = table.fEntries[i].fText;
            if (text.empty() || text.size() > kLongestText) {
                continue;
            }
            char key[kLongestText];
            for (std::size_t k = 0; k < text.size(); ++k) {
                key[k] = lower(text[k]);
            }
            const std::uint64_t packed = mPack(key, text.size());
            // The first text of a spelling wins, as a search in table order finds it.
            std::size_t at = mSlotOf(key, text.size(), packed);
            while (fSlots[at].fLength != 0 && !mSame(at, key, text.size(), packed)) {
                at = (at + 1) & (kSlots - 1);
            }
            if (fSlots[at].fLength == 0) {
                fSlots[at] = tSlot{packed, table.fEntries[i].fCode, static_cast<std::uint8_t>(text.size())};
                for (std::size_t k = kPackable; k < text.size(); ++k) {
                    fRest[at][k - kPackable] = key[k];
                }
            }
        }
    }

    // The code of the text, or `otherwise`.
    std::int32_t mFind(std::string_view text, std::int32_t otherwise) const
    {
        const std::size_t length = text.size();
        if (length > kLongestText) {
            return otherwise;
        }
        if (length <= kPackable) {
            // The common case, a few letters: read, put in lower case and compared as one word.
            const std::uint64_t packed = mLowerCaseWord(mLoadWord(text.data(), length));
            for (std::size_t at = mSlotOf(nullptr, length, packed);; at = (at + 1) & (kSlots - 1)) {
                if (fSlots[at].fLength == 0) {
                    return otherwise;
                }
                if (fSlots[at].fPacked == packed && fSlots[at].fLength == length) {
                    return fSlots[at].fCode;
                }
            }
        }
        char key[kLongestText];
        for (std::size_t i = 0; i < length; ++i) {
            key[i] = kLowerCase.fOf[static_cast<unsigned char>(text[i])];
        }
        const std::uint64_t packed = mPack(key, length);
        for (std::size_t at = mSlotOf(key, length, packed);; at = (at + 1) & (kSlots - 1)) {
            if (fSlots[at].fLength == 0) {
                return otherwise;
            }
            if (mSame(at, key, length, packed)) {
                return fSlots[at].fCode;
            }
        }
    }

private:
    // More than twice the largest table, so that probes stay short and a free slot is found.
    static constexpr std::size_t kSlots = 128;
    static constexpr std::size_t kPackable = 8;

    struct tSlot {
        std::uint64_t fPacked = 0;  // the first eight characters
        std::int32_t fCode = 0;
        std::uint8_t fLength = 0;  // 0: free
    };

    static std::uint64_t mPack(const char* text, std::size_t length)
    {
        std::uint64_t packed = 0;
        for (std::size_t i = 0; i < length && i < kPackable; ++i) {
            packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
        }
        return packed;
    }
    // The 1 to 8 characters at `text` as one word, the first in the lowest byte, zero bytes after
    // them; no byte past the text is read.
    static std::uint64_t mLoadWord(const char* text, std::size_t length)
    {
        const auto byte = [text](std::size_t i) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(text[i]));
        };
        if (length < 4) {
            // One to three characters: the first, the middle and the last one (some the same).
            return byte(0) | byte(length / 2) << (4 * (length & 2)) | byte(length - 1) << (8 * (length - 1));
        }
        // Four to eight: the first four and the last four, overlapping when fewer than eight.
        const auto four = [&byte](std::size_t at) {
            return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
        };
        return four(0) | four(length - 4) << (8 * (length - 4));
    }
    // Every byte 'A' to 'Z' of the word in lower case, the others as they are.
    static std::uint64_t mLowerCaseWord(std::uint64_t word)
    {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHigh = 0x8080808080808080u;
        const std::uint64_t low7 = word & ~kHigh;
        const std::uint64_t fromA = low7 + (0x80 - 'A') * kOnes;      // high bit: at least 'A'
        const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;  // high bit: past 'Z'
        const std::uint64_t upper = fromA & ~pastZ & ~word & kHigh;   // and below 0x80
        return word | upper >> 2;
    }
    static std::size_t mSlotOf(const char* text, std::size_t length, std::uint64_t packed)
    {
        std::uint64_t hash = packed ^ length;
        for (std::size_t i = kPackable; i < length; ++i) {
            hash = (hash ^ static_cast<unsigned char>(text[i])) * 0x100000001B3u;
        }
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> 57) & (kSlots - 1);
    }
    bool mSame(std::size_t at, const char* key, std::size_t length, std::uint64_t packed) const
    {
        if (fSlots[at].fLength != length || fSlots[at].fPacked != packed) {
            return false;
        }
        for (std::size_t i = kPackable; i < length; ++i) {
            if (fRest[at][i - kPackable] != key[i]) {
                return false;
            }
        }
        return true;
    }

    tSlot fSlots[kSlots];
    char fRest[kSlots][kLongestText - kPackable] = {};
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
