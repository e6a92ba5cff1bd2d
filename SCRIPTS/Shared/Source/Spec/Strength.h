// A team's strength budget: the list of ship-strength windows (hull classes, value range, value
// factors). Both are streamable; tStrength sits in place inside every team spec.
#pragma once

#include "DataStore/Streamable.h"
#include "HostLayout/HostLayout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One window of ships a team may field.
class tShipStrength final : public nDataStore::tStreamable {
public:
    // Classes 2 to 16, values 0 to 0x7FFF, factors 0.8 and 1.2, flag 0.
    tShipStrength();
    // A class and value window with the default factors; flag 0.
    tShipStrength(std::int32_t lowClass, std::int32_t highClass, std::int32_t lowValue,
                  std::int32_t highValue);
    // A class window with value factors; values 0 to 0x7FFF, flag 1.
    tShipStrength(std::int32_t lowClass, std::int32_t highClass, float lowFactor, float highFactor);
    tShipStrength(const tShipStrength& other);
    tShipStrength& operator=(const tShipStrength& other);
    ~tShipStrength();
    STREAMABLE_CLASS(tShipStrength)

    // Body: the six 4-byte values, then the flag byte (25 bytes).
    void mWrite(nDataStore::tStreamWriter& writer) const override;
    void mRead(nDataStore::tStreamReader& reader) override;

    static constexpr std::uint32_t kBodySize = 25;

    std::int32_t fLowClass;
    std::int32_t fHighClass;
    std::int32_t fLowValue;
    std::int32_t fHighValue;
    float fLowFactor;
    float fHighFactor;
    std::uint8_t fShipFlag;
};

// The strength list of one team.
class tStrength final : public nDataStore::tStreamable {
public:
    static constexpr std::uint32_t kMaxCountedShips = 3;

    // Copies every entry; fHasShips tells whether there was one, fShipCount counts at most 3.
    explicit tStrength(std::vector<tShipStrength> ships = {});
    tStrength(const tStrength& other);
    tStrength& operator=(const tStrength& other);
    ~tStrength();
    STREAMABLE_CLASS(tStrength)

    // Body: fHasShips, fShipCount, the number of entries, then each entry as a streamed object.
    void mWrite(nDataStore::tStreamWriter& writer) const override;
    void mRead(nDataStore::tStreamReader& reader) override;

    std::int32_t fHasShips;
    std::uint32_t fShipCount;
    nHostLayout::tHostVector<tShipStrength> fShips;
};

#if defined(_WIN32) && !defined(_WIN64)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // fixed by the host's ABI, not by the language
static_assert(offsetof(tShipStrength, fLowClass) == 12, "tShipStrength layout");
static_assert(offsetof(tShipStrength, fHighFactor) == 32, "tShipStrength layout");
static_assert(offsetof(tShipStrength, fShipFlag) == 36, "tShipStrength layout");
static_assert(sizeof(tShipStrength) == 40, "tShipStrength is 40 bytes");
static_assert(offsetof(tStrength, fHasShips) == 12, "tStrength layout");
static_assert(offsetof(tStrength, fShipCount) == 16, "tStrength layout");
static_assert(offsetof(tStrength, fShips) == 20, "tStrength layout");
static_assert(sizeof(tStrength) == 36, "tStrength is 36 bytes");
#pragma GCC diagnostic pop
#endif
