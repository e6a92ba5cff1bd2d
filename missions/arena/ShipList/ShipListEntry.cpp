// The mounts of an entry and its bays' fighters.
#include "ShipListEntry.h"

// Keeps a design's mounts in a fixed array with one bit per key in fSet; mSet writes through
// mSlot, which marks the key, and mFind returns marked mounts only.
const tHardpoint* tHardpoints::mFind(std::int32_t key) const
{
    if (key < kFirstKey || key > kLastKey || !(fSet & (1u << (key - kFirstKey)))) {
        return nullptr;
    }
    return &fMounts[static_cast<std::size_t>(key - kFirstKey)];
}

void tHardpoints::mSet(std::int32_t key, const tHardpoint& mount)
{
    if (tHardpoint* slot = mSlot(key)) {
        *slot = mount;
    }
}

tHardpoint* tHardpoints::mSlot(std::int32_t key)
{
    if (key < kFirstKey || key > kLastKey) {
        return nullptr;
    }
    fSet |= 1u << (key - kFirstKey);
    return &fMounts[static_cast<std::size_t>(key - kFirstKey)];
}

std::int32_t tHardpoints::mSize() const
{
    std::int32_t count = 0;
    // Each round clears the lowest set bit, so bits 1011 take three rounds.
    for (std::uint32_t bits = fSet; bits; bits &= bits - 1) {
        ++count;
    }
    return count;
}

const tShipListBase& tFighterBay::mFighter() const
{
    // Shared by the empty bays, so the returned reference stays valid.
    static const tShipListBase kEmpty;
    return fFighter ? *fFighter : kEmpty;
}
