// tBoundedTable: a fixed table of 32-bit figures for the indexes kFirst to kLast. The world
// objects keep per-team and per-serial figures in it, indexed by values from the host or a count:
// an index outside the range reads 0 and takes no write.
#pragma once

#include <cstdint>

template <std::int32_t kFirst, std::int32_t kLast>
class tBoundedTable {
public:
    static constexpr bool mHolds(std::int32_t index) { return index >= kFirst && index <= kLast; }

    std::int32_t mGet(std::int32_t index) const { return mHolds(index) ? fValues[index - kFirst] : 0; }
    void mSet(std::int32_t index, std::int32_t value)
    {
        if (mHolds(index)) {
            fValues[index - kFirst] = value;
        }
    }

private:
    std::int32_t fValues[kLast - kFirst + 1] = {};
};
