// The streamed byte forms of the strength and location records, reading them back, and a
// strength whose entry count is forged.
#include "Spec/MetaLocationSpec.h"
#include "Spec/Strength.h"

#include "DataStore/DataStoreBuffer.h"
#include "DataStore/Streamable.h"
#include "Exception/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using nDataStore::tBuffer;
using nDataStore::tStreamReader;
using nDataStore::tStreamWriter;
using tBytes = std::vector<std::uint8_t>;

namespace {

// Pins the byte layout of the strength and location records in a stream, then reads them back from
// sound and from damaged buffers. bodyOf turns an object into bytes for comparison, and fill puts
// hand-made bytes into a buffer for a reader. A strength is 12 leading bytes (flag, ship count,
// entry count) followed by its entries. Writer and reader flags have to agree, since a reader that
// expects headers on bare bytes would take field bytes for a header.
constexpr std::uint8_t kBothHeaders = tStreamWriter::kWriteVersion | tStreamWriter::kWriteTypeCRC;
constexpr std::uint8_t kReadBothHeaders =
    tStreamReader::kReadVersion | tStreamReader::kReadTypeCRC | tStreamReader::kCheckTypeCRC;

// The expected body of tShipStrength(0, 12, 0, 0x7FFF), 25 bytes long; its last byte is the ship
// flag, which a later test overwrites.
const tBytes kPatrolShipBody = {0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF,
                                0x7F, 0x00, 0x00, 0xCD, 0xCC, 0x4C, 0x3F, 0x9A, 0x99, 0x99, 0x3F, 0x00};

// The body alone, as the object's write slot appends it.
tBytes bodyOf(const nDataStore::tStreamable& object, std::uint8_t writerFlags = 0)
{
    tBuffer buffer;
    tStreamWriter writer(&buffer, writerFlags);
    // mWrite adds no header for the object itself, but entries nested in it still follow the
    // writer's flags.
    object.mWrite(writer);
    return tBytes(buffer.fBytes.begin(), buffer.fBytes.end());
}

void fill(tBuffer& buffer, const tBytes& bytes)
{
    buffer.mAppend(bytes.data(), bytes.size());
}

void appendUInt32(tBytes& bytes, std::uint32_t value)
{
    // Lowest byte first, whatever the machine's own order: 0x10000000 becomes 0, 0, 0, 0x10.
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

TEST(StreamedBodies, MatchTheRecordedByteStrings)
{
    EXPECT_EQ(bodyOf(tShipStrength(0, 12, 0, 0x7FFF)), kPatrolShipBody);
    EXPECT_EQ(bodyOf(tMetaLocationSpec(0, 5, 63)), (tBytes{0, 0, 0, 0, 5, 0, 0, 0, 0x3F, 0, 0, 0}));
    // An empty strength still writes its three leading numbers, all zero.
    EXPECT_EQ(bodyOf(tStrength()), tBytes(12, 0));

    const tShipStrength patrol(0, 12, 0, 0x7FFF);
    const tBytes three = bodyOf(tStrength({patrol, patrol, patrol}));
    // Fatal, because the slices below would run outside a vector that came out too short.
    ASSERT_EQ(three.size(), 12u + 3 * 25);
    EXPECT_EQ(tBytes(three.begin(), three.begin() + 12), (tBytes{1, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(tBytes(three.end() - 25, three.end()), kPatrolShipBody);

    // Each entry carries its own header under the writer's flags.
    const tBytes headed = bodyOf(tStrength({patrol, patrol, patrol}), kBothHeaders);
    // 30 bytes an entry are the 25 of the body after a header of 5, which begins with the version
    // byte at offset 12.
    ASSERT_EQ(headed.size(), 12u + 3 * 30);
    EXPECT_EQ(headed[12], 0) << "version byte of the first entry";
    EXPECT_EQ(tBytes(headed.end() - 25, headed.end()), kPatrolShipBody);

    const tBytes four = bodyOf(tStrength({patrol, patrol, patrol, patrol}));
    // The second number stops at 3 but the third is the true 4, so a reader has to take the entry
    // count from the third.
    EXPECT_EQ(tBytes(four.begin(), four.begin() + 12), (tBytes{1, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(four.size(), 12u + 4 * 25);
}

TEST(StreamedBodies, ReadBackWhatWasWritten)
{
    tBuffer buffer;
    tStreamWriter writer(&buffer, kBothHeaders);
    const tStrength written({tShipStrength(0, 12, 0, 0x7FFF), tShipStrength(3, 12, 0.7f, 1.0f)});
    writer.mWriteObject(written);
    writer.mWriteObject(tMetaLocationSpec(0, 0xFFF, 63));

    tStreamReader reader(&buffer, kReadBothHeaders);
    tStrength strength;
    tMetaLocationSpec location(9, 9, 9);
    reader.mReadObject(strength);
    reader.mReadObject(location);
    // Ending exactly at the buffer's end shows that both reads used up just what the writes
    // produced.
    EXPECT_EQ(reader.fPosition, static_cast<std::int32_t>(buffer.mSize()));

    EXPECT_EQ(strength.fHasShips, 1);
    EXPECT_EQ(strength.fShipCount, 2u);
    ASSERT_EQ(strength.fShips.size(), 2u);
    EXPECT_EQ(strength.fShips[0].fHighValue, 0x7FFF);
    EXPECT_EQ(strength.fShips[1].fLowClass, 3);
    EXPECT_EQ(strength.fShips[1].fLowFactor, 0.7f);
    EXPECT_EQ(strength.fShips[1].fShipFlag, 1);
    EXPECT_EQ(location.fMetaMask2, 0xFFFu);
    EXPECT_EQ(location.fMetaMask3, 63u);
}

TEST(StreamedBodies, EntryOfAnotherClassFailsTheChecksum)
{
    tBuffer buffer;
    tStreamWriter writer(&buffer, kBothHeaders);
    // The three leading numbers of a strength, written by hand and without a header, which is why
    // mRead is called below and not mReadObject.
    writer.mWriteInt32(1);
    writer.mWriteUInt32(1);
    writer.mWriteUInt32(1);
    writer.mWriteObject(tMetaLocationSpec(0, 1, 63));  // where a ship-strength entry belongs

    tStreamReader reader(&buffer, kReadBothHeaders);
    tStrength strength;
    EXPECT_THROW(strength.mRead(reader), nDataStore::tStreamable::tCRCFailed);
    // The entry that failed must not stay behind in the list.
    EXPECT_TRUE(strength.fShips.empty());
}

TEST(StreamedBodies, AnyNonZeroFlagByteReadsAsOne)
{
    tBytes bytes = kPatrolShipBody;
    bytes.back() = 7;
    tBuffer buffer;
    fill(buffer, bytes);
    tStreamReader reader(&buffer, 0);
    tShipStrength ship;
    ship.mRead(reader);
    EXPECT_EQ(ship.fShipFlag, 1);
    EXPECT_EQ(ship.fHighClass, 12);
}

TEST(StreamedBodies, ForgedEntryCountReservesOnlyWhatTheBufferHolds)
{
    // Two bodies follow the count in each round, so 3 promises one entry too many and the others
    // vastly more. Reserving straight from the count would ask for memory for up to 0xFFFFFFFF
    // entries.
    for (const std::uint32_t forged : {0xFFFFFFFFu, 0x10000000u, 3u}) {
        SCOPED_TRACE(forged);
        tBytes bytes = {1, 0, 0, 0, 3, 0, 0, 0};
        appendUInt32(bytes, forged);
        bytes.insert(bytes.end(), kPatrolShipBody.begin(), kPatrolShipBody.end());
        bytes.insert(bytes.end(), kPatrolShipBody.begin(), kPatrolShipBody.end());
        tBuffer buffer;
        fill(buffer, bytes);

        tStreamReader reader(&buffer, 0);
        tStrength strength;
        EXPECT_THROW(strength.mRead(reader), nException::tOutOfBounds);
        EXPECT_EQ(strength.fHasShips, 1) << "fields read before the failure keep their values";
        EXPECT_EQ(strength.fShipCount, 3u);
        EXPECT_EQ(strength.fShips.size(), 2u);
        // The 50 bytes left after the count hold two entries of 25, which is the most that may be
        // reserved.
        EXPECT_LE(strength.fShips.capacity(), 2u);
    }
}
