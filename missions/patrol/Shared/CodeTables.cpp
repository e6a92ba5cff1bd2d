// Conversion tables of the host's hull-class and stores codes. Every code outside a table's
// entries, a negative one taken as unsigned included, gets the table's "any other" value.
#include "CodeTables.h"

#include <cstddef>

namespace {

template <std::size_t N>
std::int32_t mLookUp(const std::int32_t (&table)[N], std::uint32_t code, std::int32_t otherwise)
{
    return code < N ? table[code] : otherwise;
}

}  // namespace

std::int32_t HullClassIndex(std::uint32_t code)
{
    // Codes 1 to 10 are renumbered; 11 to 19 keep their number.
    static const std::int32_t kIndex[] = {0, 1,  2,  10, 3,  4,  5,  6,  8,  7,
                                          9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    return mLookUp(kIndex, code, 0);
}

std::int32_t StoresReportIndex(std::uint32_t reportKind)
{
    static const std::int32_t kIndex[] = {1, 2, 3, 4};
    return mLookUp(kIndex, reportKind, 0);
}

std::int32_t StoresItemIndex(std::uint32_t storeKind)
{
    static const std::int32_t kIndex[] = {1, 2, 3, 4, 5, 6, 7};
    return mLookUp(kIndex, storeKind, 0);
}

std::int32_t StoresKind(std::uint32_t itemIndex)
{
    static const std::int32_t kKind[] = {-1, 0, 1, 2, 3, 4, 5, 6};
    return mLookUp(kKind, itemIndex, -1);
}

std::int32_t StoresSubtypeBit(std::uint32_t subtypeCode)
{
    static const std::int32_t kBit[] = {1, 2, 4, 1, 8, 1, 1, 1, 8};
    return mLookUp(kBit, subtypeCode, 1);
}

std::int32_t StoresSubtypeIndex(std::uint32_t subtypeBit)
{
    static const std::int32_t kIndex[] = {0, 1, 2, 0, 3, 0, 0, 0, 4};
    return mLookUp(kIndex, subtypeBit, 0);
}

std::int32_t StoresSubtypeCode(std::uint32_t subtypeBit)
{
    static const std::int32_t kCode[] = {8, 0, 1, 8, 2, 8, 8, 8, 4};
    return mLookUp(kCode, subtypeBit, 8);
}
