// Fuzz target: a strength list, a ship-strength window or a location spec read from outside bytes
// through tStreamReader, under every combination of reader flags and from edge start positions.
// A read either succeeds or throws the data store's own errors; what it read must stream back out
// and in again to the same bytes.
#include "DataStore/DataStoreBuffer.h"
#include "DataStore/Streamable.h"
#include "Exception/Exception.h"
#include "Spec/MetaLocationSpec.h"
#include "Spec/Strength.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

using nDataStore::tBuffer;
using nDataStore::tStreamable;
using nDataStore::tStreamReader;
using nDataStore::tStreamWriter;

namespace {

// Input layout: byte 0 picks the class (bits 0-1) and the start position (bits 6-7), byte 1 holds
// the reader flags (low four bits: every combination), byte 2 a small start offset; the rest is
// the buffer.
constexpr std::size_t kPrefixSize = 3;

// One fresh object of each class, held by value; `mPick` chooses the one under test.
struct tObjects {
    tStrength fStrength;
    tShipStrength fShip;
    tMetaLocationSpec fLocation{0, 1, 63};

    tStreamable& mPick(std::uint8_t which)
    {
        switch (which % 3) {
        case 0: return fStrength;
        case 1: return fShip;
        default: return fLocation;
        }
    }
};

std::int32_t startPosition(std::uint8_t choice, std::uint8_t offset)
{
    switch (choice) {
    case 0: return 0;
    case 1: return offset;
    case 2: return -1 - offset;
    default: return std::numeric_limits<std::int32_t>::max() - offset;
    }
}

// The writer flags that produce what a reader with `readFlags` consumes.
std::uint8_t writerFlagsFor(std::uint8_t readFlags)
{
    std::uint8_t flags = 0;
    if (readFlags & tStreamReader::kReadVersion) {
        flags |= tStreamWriter::kWriteVersion;
    }
    if (readFlags & tStreamReader::kReadTypeCRC) {
        flags |= tStreamWriter::kWriteTypeCRC;
    }
    return flags;
}

std::vector<std::uint8_t> written(const tStreamable& object, std::uint8_t writerFlags)
{
    tBuffer buffer;
    tStreamWriter writer(&buffer, writerFlags);
    writer.mWriteObject(object);
    return std::vector<std::uint8_t>(buffer.fBytes.begin(), buffer.fBytes.end());
}

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kPrefixSize) {
        return 0;
    }
    const std::uint8_t which = data[0] & 3;
    const std::uint8_t readFlags = data[1] & 0x0F;
    const std::int32_t start = startPosition(data[0] >> 6, data[2]);

    tBuffer buffer;
    buffer.mAppend(data + kPrefixSize, size - kPrefixSize);
    tObjects objects;
    tStreamable& object = objects.mPick(which);
    tStreamReader reader(&buffer, readFlags, start);
    try {
        reader.mReadObject(object);
    } catch (const nException::tOutOfBounds&) {
        return 0;
    } catch (const tStreamable::tCRCFailed&) {
        return 0;
    }
    // A read that succeeded stayed inside the buffer.
    check(reader.fPosition >= start && static_cast<std::uint32_t>(reader.fPosition) <= buffer.mSize());

    // What was read streams out and back in to the same bytes, consuming all of them.
    const std::uint8_t writerFlags = writerFlagsFor(readFlags);
    const std::vector<std::uint8_t> first = written(object, writerFlags);
    tBuffer again;
    again.mAppend(first.data(), first.size());
    tObjects copies;
    tStreamable& copy = copies.mPick(which);
    tStreamReader rereader(&again, static_cast<std::uint8_t>(readFlags | tStreamReader::kCheckTypeCRC));
    rereader.mReadObject(copy);
    check(static_cast<std::uint32_t>(rereader.fPosition) == first.size());
    check(written(copy, writerFlags) == first);
    return 0;
}
