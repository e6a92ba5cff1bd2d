// tCRC32: the 32-bit checksum of the type checksums: polynomial 0x04C11DB7, most significant bit
// first, no reflection, no final exclusive-or (the start value is the caller's, 0xFFFFFFFF).
#pragma once

#include <cstdint>

namespace nDataStore {

class tCRC32 {
public:
    tCRC32();
    virtual ~tCRC32() = default;

    // Runs `count` bytes through the checksum from `start`; a count of 0 or less returns `start`.
    std::uint32_t mUpdate(std::uint32_t start, const void* bytes, std::int32_t count) const;

private:
    void mBuildTable();

    std::uint32_t fTable[256];
};

}  // namespace nDataStore
