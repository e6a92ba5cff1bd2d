// The translation functions of the ship-list columns: each text is looked up without letter case
// in its table (a sorted index of the lower-case texts, built on first use).
#include "ShipList.h"
#include "ShipListCodes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using nShipListCodes::tCodeTable;

// The longest text of any table; a longer field is in none.
constexpr std::size_t kLongestText = 24;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

class tCodeIndex {
public:
    explicit tCodeIndex(const tCodeTable& table)
    {
        for (std::size_t i = 0; i < table.fCount; ++i) {
            std::string text = table.fEntries[i].fText;
            for (char& c : text) {
                c = lower(c);
            }
            fEntries.emplace_back(std::move(text), table.fEntries[i].fCode);
        }
        std::stable_sort(fEntries.begin(), fEntries.end(),
                         [](const tEntry& a, const tEntry& b) { return a.first < b.first; });
    }

    // The code of the text, or `otherwise`.
    std::int32_t mFind(std::string_view text, std::int32_t otherwise) const
    {
        if (text.size() > kLongestText) {
            return otherwise;
        }
        char buffer[kLongestText];
        for (std::size_t i = 0; i < text.size(); ++i) {
            buffer[i] = lower(text[i]);
        }
        const std::string_view key(buffer, text.size());
        const auto it = std::lower_bound(fEntries.begin(), fEntries.end(), key,
                                         [](const tEntry& a, std::string_view b) { return a.first < b; });
        return it != fEntries.end() && it->first == key ? it->second : otherwise;
    }

private:
    using tEntry = std::pair<std::string, std::int32_t>;
    std::vector<tEntry> fEntries;
};

}  // namespace

std::int32_t tShipList::mRaceCode(std::string_view text)
{
    static const tCodeIndex kIndex(nShipListCodes::kRaces);
    return text.empty() ? -1 : kIndex.mFind(text, -2);
}

std::int32_t tShipList::mHullCode(std::string_view text)
{
    static const tCodeIndex kIndex(nShipListCodes::kHulls);
    return text.empty() ? 43 : kIndex.mFind(text, 43);
}

std::int32_t tShipList::mClassCode(std::string_view text)
{
    static const tCodeIndex kIndex(nShipListCodes::kClasses);
    return text.empty() ? -1 : kIndex.mFind(text, -1);
}

std::int32_t tShipList::mLetterCode(std::string_view text)
{
    static const tCodeIndex kIndex(nShipListCodes::kLetters);
    return text.empty() ? -1 : kIndex.mFind(text, -1);
}

std::int32_t tShipList::mWeaponCode(std::string_view text)
{
    static const tCodeIndex kIndex(nShipListCodes::kWeapons);
    return text.empty() ? -1 : kIndex.mFind(text, -1);
}

std::int32_t tShipList::mArcCode(std::string_view text)
{
    static const tCodeIndex kIndex(nShipListCodes::kArcs);
    return text.empty() ? -1 : kIndex.mFind(text, -1);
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
