// The ship-list entry lists: filters erase in place and keep the order of what stays.
#include "ShipEntryList.h"

#include "Script/StandardRandom.h"

#include <algorithm>
#include <limits>

namespace {

// Keeps a list of shared pointers to constant entries and searches, narrows and sums it by linear
// passes. The filters differ only in their membership test and hand it to one common erase step.
// Erasing drops this list's pointers alone, so an entry that another list or caller still holds
// lives on.
bool contains(const std::vector<std::int32_t>& codes, std::int32_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

void tShipEntryList::mAppend(const tShipListEntry& entry)
{
    fEntries.push_back(std::make_shared<const tShipListEntry>(entry));
}

void tShipEntryList::mAppendShared(std::shared_ptr<const tShipListEntry> entry)
{
    // A null pointer is dropped here because the lookups, filters and sums dereference every
    // element unchecked.
    if (entry) {
        fEntries.push_back(std::move(entry));
    }
}

std::shared_ptr<const tShipListEntry> tShipEntryList::mFindShared(std::string_view key) const
{
    for (const std::shared_ptr<const tShipListEntry>& each : fEntries) {
        if (each->fKey == key) {
            return each;
        }
    }
    return nullptr;
}

bool tShipEntryList::mFind(std::string_view key, tShipListEntry& entry) const
{
    const std::shared_ptr<const tShipListEntry> found = mFindShared(key);
    if (!found) {
        return false;
    }
    entry = *found;
    return true;
}

bool tShipEntryList::mRemove(std::string_view key)
{
    for (auto it = fEntries.begin(); it != fEntries.end(); ++it) {
        if ((*it)->fKey == key) {
            // Erasing invalidates the iterator, so the loop ends at once; later entries with the
            // same key stay.
            fEntries.erase(it);
            return true;
        }
    }
    return false;
}

bool tShipEntryList::mPickRandom(tShipListEntry& entry) const
{
    if (fEntries.empty()) {
        return false;
    }
    // The empty list has returned already, so the modulo never divides by zero and no number is
    // drawn for it. A draw of 17 over 5 entries gives position 2.
    const std::size_t position = static_cast<std::size_t>(nStandardRandom::mNext()) % fEntries.size();
    entry = *fEntries[position];
    return true;
}

template <class tMember>
void tShipEntryList::mErase(tMember isMember, bool keep)
{
    fEntries.erase(std::remove_if(fEntries.begin(), fEntries.end(),
                                  [&](const std::shared_ptr<const tShipListEntry>& each) {
                                      // True means erase: with `keep` a member gives true != true
                                      // and stays, without it true != false and goes.
                                      return isMember(*each) != keep;
                                  }),
                   fEntries.end());
}

void tShipEntryList::mFilterRace(const std::vector<std::int32_t>& codes, bool keep)
{
    mErase([&](const tShipListEntry& e) { return contains(codes, e.fRace); }, keep);
}

void tShipEntryList::mFilterHull(const std::vector<std::int32_t>& codes, bool keep)
{
    mErase([&](const tShipListEntry& e) { return contains(codes, e.fHull); }, keep);
}

void tShipEntryList::mFilterClass(const std::vector<std::int32_t>& codes, bool keep)
{
    mErase([&](const tShipListEntry& e) { return contains(codes, e.fClassType); }, keep);
}

void tShipEntryList::mFilterSize(const std::vector<std::int32_t>& codes, bool keep)
{
    mErase([&](const tShipListEntry& e) { return contains(codes, e.fSize); }, keep);
}

void tShipEntryList::mFilterRange(std::int32_t kind, std::int32_t low, std::int32_t high, bool keep)
{
    mErase(
        [&](const tShipListEntry& e) {
            switch (kind) {
            case kRangeBPV: return low <= e.fBPV && e.fBPV <= high;
            case kRangeColumn9: return low <= e.fColumn9 && e.fColumn9 <= high;
            // The entry's whole span must lie within the bounds: for 3 to 10, years 5 to 9 match,
            // 5 to 12 do not.
            case kRangeYears: return e.fFirstYear >= low && e.fLastYear <= high;
            default: return false;
            }
        },
        keep);
}

std::int32_t tShipEntryList::mMinBPV() const
{
    if (fEntries.empty()) {
        // An entry could hold this value too; only mEmpty() tells the cases apart.
        return 99999;
    }
    std::int32_t least = fEntries.front()->fBPV;
    for (const std::shared_ptr<const tShipListEntry>& each : fEntries) {
        least = std::min(least, each->fBPV);
    }
    return least;
}

std::int32_t tShipEntryList::mMaxBPV() const
{
    if (fEntries.empty()) {
        return -1;
    }
    std::int32_t most = fEntries.front()->fBPV;
    for (const std::shared_ptr<const tShipListEntry>& each : fEntries) {
        most = std::max(most, each->fBPV);
    }
    return most;
}

std::int64_t tShipEntryList::mSumBPV() const
{
    // Summed in 64 bits, as two values of 2000000000 already exceed the 32-bit range.
    std::int64_t sum = 0;
    for (const std::shared_ptr<const tShipListEntry>& each : fEntries) {
        sum += each->fBPV;
    }
    return sum;
}
