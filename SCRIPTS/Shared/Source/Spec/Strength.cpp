// Ship-strength windows and a team's strength list, with their streamed bodies.
#include "Spec/Strength.h"

#include <utility>

// Builds ship windows and lists of them, and turns both into stream bodies and back. A list writes
// two summary values and its real length, then each window as an object of its own. Each mRead
// takes its fields in the order its mWrite put them, so the two must change together. The summary
// values are computed only in the list's constructor; later edits of fShips leave them as they
// were.
tShipStrength::tShipStrength()
    : tStreamable(0), fLowClass(2), fHighClass(16), fLowValue(0), fHighValue(0x7FFF), fLowFactor(0.8f),
      fHighFactor(1.2f), fShipFlag(0)
{
}

tShipStrength::tShipStrength(std::int32_t lowClass, std::int32_t highClass, std::int32_t lowValue,
                             std::int32_t highValue)
    : tStreamable(0), fLowClass(lowClass), fHighClass(highClass), fLowValue(lowValue), fHighValue(highValue),
      fLowFactor(0.8f), fHighFactor(1.2f), fShipFlag(0)
{
}

// Both trailing arguments must be float: two integers pick the overload above and flag 0, and two
// doubles match both equally well, so that call does not compile.
tShipStrength::tShipStrength(std::int32_t lowClass, std::int32_t highClass, float lowFactor, float highFactor)
    : tStreamable(0), fLowClass(lowClass), fHighClass(highClass), fLowValue(0), fHighValue(0x7FFF),
      fLowFactor(lowFactor), fHighFactor(highFactor), fShipFlag(1)
{
}

tShipStrength::tShipStrength(const tShipStrength& other) = default;
tShipStrength& tShipStrength::operator=(const tShipStrength& other) = default;
tShipStrength::~tShipStrength() = default;

void tShipStrength::mWrite(nDataStore::tStreamWriter& writer) const
{
    writer.mWriteInt32(fLowClass);
    writer.mWriteInt32(fHighClass);
    writer.mWriteInt32(fLowValue);
    writer.mWriteInt32(fHighValue);
    writer.mWriteFloat(fLowFactor);
    writer.mWriteFloat(fHighFactor);
    // Six 4-byte values and this byte make kBodySize, 25; a new field must raise it too, because
    // tStrength::mRead divides by it.
    writer.mWriteByte(fShipFlag);
}

void tShipStrength::mRead(nDataStore::tStreamReader& reader)
{
    fLowClass = reader.mReadInt32();
    fHighClass = reader.mReadInt32();
    fLowValue = reader.mReadInt32();
    fHighValue = reader.mReadInt32();
    fLowFactor = reader.mReadFloat();
    fHighFactor = reader.mReadFloat();
    // Any nonzero byte becomes 1, so a body holding 7 is written back with 1.
    fShipFlag = reader.mReadByte() != 0 ? 1 : 0;
}

// Five ships give fHasShips 1 and fShipCount 3, while fShips keeps all five.
tStrength::tStrength(std::vector<tShipStrength> ships)
    : tStreamable(0), fHasShips(ships.empty() ? 0 : 1),
      fShipCount(
          static_cast<std::uint32_t>(ships.size() < kMaxCountedShips ? ships.size() : kMaxCountedShips))
{
    fShips.reserve(ships.size());
    for (const tShipStrength& ship : ships) {
        fShips.push_back(ship);
    }
}

tStrength::tStrength(const tStrength& other) = default;
tStrength& tStrength::operator=(const tStrength& other) = default;
tStrength::~tStrength() = default;

void tStrength::mWrite(nDataStore::tStreamWriter& writer) const
{
    writer.mWriteInt32(fHasShips);
    writer.mWriteUInt32(fShipCount);
    // fShipCount stops at 3, so the real length goes out separately: four ships write 1, 3, 4.
    writer.mWriteUInt32(static_cast<std::uint32_t>(fShips.size()));
    for (const tShipStrength& ship : fShips) {
        writer.mWriteObject(ship);
    }
}

void tStrength::mRead(nDataStore::tStreamReader& reader)
{
    fHasShips = reader.mReadInt32();
    fShipCount = reader.mReadUInt32();
    fShips.clear();
    const std::uint32_t count = reader.mReadUInt32();
    // The count comes from outside: reserve no more entries than the rest of the buffer can
    // hold. A larger count still ends in the buffer's out-of-bounds error once the bytes run out.
    const std::uint32_t size = reader.fBuffer ? reader.fBuffer->mSize() : 0;
    const std::uint32_t position = static_cast<std::uint32_t>(reader.fPosition);
    // At or past the end this is 0; the bare subtraction would wrap to a huge unsigned number.
    const std::uint32_t left = position < size ? size - position : 0;
    // An entry takes at least 25 bytes, so 60 bytes left allow 2 entries, even if the count says a
    // million.
    const std::uint32_t fitting = left / tShipStrength::kBodySize;
    fShips.reserve(count < fitting ? count : fitting);
    for (std::uint32_t i = 0; i < count; ++i) {
        tShipStrength ship;
        reader.mReadObject(ship);
        fShips.push_back(ship);
    }
}
