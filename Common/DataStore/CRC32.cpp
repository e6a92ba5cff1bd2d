// tCRC32: table construction and the byte-wise update.
#include "DataStore/CRC32.h"

namespace nDataStore {

namespace {
// Checksums are computed through a table holding the effect of each possible top byte. The object
// keeps nothing but that table, so one update's result can start the next and long data can be fed
// in pieces.
constexpr std::uint32_t kPolynomial = 0x04C11DB7u;
}

tCRC32::tCRC32()
{
    mBuildTable();
}

void tCRC32::mBuildTable()
{
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t entry = i << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // For i = 1, seven shifts bring the bit to the top and the eighth replaces it with the
            // polynomial, so fTable[1] is 0x04C11DB7.
            entry = (entry & 0x80000000u) ? (entry << 1) ^ kPolynomial : entry << 1;
        }
        fTable[i] = entry;
    }
}

std::uint32_t tCRC32::mUpdate(std::uint32_t start, const void* bytes, std::int32_t count) const
{
    std::uint32_t crc = start;
    if (!bytes || count <= 0) {
        return crc;
    }
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    for (std::int32_t i = 0; i < count; ++i) {
        crc = (crc << 8) ^ fTable[((crc >> 24) ^ in[i]) & 0xFFu];
    }
    return crc;
}

}  // namespace nDataStore
