// The location mask of one map variant: three plain 32-bit masks the host reads in place.
#pragma once

#include <cstdint>

struct tLocationMask {
    tLocationMask(std::int32_t mask1, std::int32_t mask2, std::int32_t mask3)
        : fMask1(mask1), fMask2(mask2), fMask3(mask3)
    {
    }

    std::int32_t fMask1;
    std::int32_t fMask2;
    std::int32_t fMask3;
};

static_assert(sizeof(tLocationMask) == 12, "location mask is three 32-bit masks");
