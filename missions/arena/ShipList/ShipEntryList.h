// tShipEntryList: the entries of a ship list in file order, with the filters, lookups, sums and
// the random draw the fleet builders and the mission's teams use. A copy is a list of its own:
// narrowing it leaves the list it was copied from as it was.
#pragma once

#include "ShipListEntry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class tShipEntryList {
public:
    // The range filter's kinds.
    static constexpr std::int32_t kRangeBPV = 0;
    static constexpr std::int32_t kRangeColumn9 = 1;
    static constexpr std::int32_t kRangeYears = 2;

    // Appends a copy at the end.
    void mAppend(const tShipListEntry& entry);
    // Appends an entry that nobody changes any more, shared as it is (the reader's way: one entry
    // in both lists).
    void mAppendShared(std::shared_ptr<const tShipListEntry> entry);
    // The first entry whose key equals `key` exactly (letter case counts) is copied out; false,
    // and `entry` unchanged, when there is none.
    bool mFind(std::string_view key, tShipListEntry& entry) const;
    // The same entry, shared as it is held; none when there is no such entry.
    std::shared_ptr<const tShipListEntry> mFindShared(std::string_view key) const;
    // Erases the first entry with that key; false when there is none.
    bool mRemove(std::string_view key);
    // Copies out the entry at position r mod count, r drawn from the standard generator; false,
    // and `entry` unchanged, for an empty list.
    bool mPickRandom(tShipListEntry& entry) const;

    // An entry is a member when its race, hull, class type or size is one of the codes. With
    // `keep` every entry that is no member is erased, without it every member; the others stay in
    // order (so an empty code list with `keep` empties the list, without it changes nothing).
    void mFilterRace(const std::vector<std::int32_t>& codes, bool keep);
    void mFilterHull(const std::vector<std::int32_t>& codes, bool keep);
    void mFilterClass(const std::vector<std::int32_t>& codes, bool keep);
    void mFilterSize(const std::vector<std::int32_t>& codes, bool keep);
    // Membership by kind: kRangeBPV, low <= BPV <= high; kRangeColumn9, low <= column 9 <= high;
    // kRangeYears, first year >= low and last year <= high; any other kind, no entry.
    void mFilterRange(std::int32_t kind, std::int32_t low, std::int32_t high, bool keep);

    // 99999 for an empty list.
    std::int32_t mMinBPV() const;
    // -1 for an empty list.
    std::int32_t mMaxBPV() const;
    // 0 for an empty list; exact for any values.
    std::int64_t mSumBPV() const;

    std::size_t mCount() const { return fEntries.size(); }
    bool mEmpty() const { return fEntries.empty(); }
    // The entry at a 0-based position below mCount().
    const tShipListEntry& mAt(std::size_t position) const { return *fEntries[position]; }
    void mClear() { fEntries.clear(); }

private:
    template <class tMember>
    void mErase(tMember isMember, bool keep);

    // Each entry is held once and never changed, so copies of a list share the entries.
    std::vector<std::shared_ptr<const tShipListEntry>> fEntries;
};
