// The mission's meta location spec: three location masks, streamable, in place in the record.
#pragma once

#include "DataStore/Streamable.h"

#include <cstddef>
#include <cstdint>

class tMetaLocationSpec final : public nDataStore::tStreamable {
public:
    tMetaLocationSpec(std::uint32_t mask1, std::uint32_t mask2, std::uint32_t mask3);
    tMetaLocationSpec(const tMetaLocationSpec& other);
    tMetaLocationSpec& operator=(const tMetaLocationSpec& other);
    ~tMetaLocationSpec();
    STREAMABLE_CLASS(tMetaLocationSpec)

    // Body: the three masks, 4 bytes each.
    void mWrite(nDataStore::tStreamWriter& writer) const override;
    void mRead(nDataStore::tStreamReader& reader) override;

    std::uint32_t fMetaMask1;
    std::uint32_t fMetaMask2;
    std::uint32_t fMetaMask3;
};

#if defined(_WIN32) && !defined(_WIN64)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // fixed by the host's ABI, not by the language
static_assert(offsetof(tMetaLocationSpec, fMetaMask1) == 12, "tMetaLocationSpec layout");
static_assert(offsetof(tMetaLocationSpec, fMetaMask2) == 16, "tMetaLocationSpec layout");
static_assert(offsetof(tMetaLocationSpec, fMetaMask3) == 20, "tMetaLocationSpec layout");
static_assert(sizeof(tMetaLocationSpec) == 24, "tMetaLocationSpec is 24 bytes");
#pragma GCC diagnostic pop
#endif
