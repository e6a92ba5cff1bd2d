// The data store: CRC-32 values, type checksums, the byte form of a streamed object with and
// without its header, header flags on reading, the errors of bad input, and the table slots the host
// calls.
#include "DataStore/CRC32.h"
#include "DataStore/DataStoreBuffer.h"
#include "DataStore/Streamable.h"
#include "Exception/Exception.h"
#include "HostLayout/HostTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <vector>

using nDataStore::tBuffer;
using nDataStore::tCRC32;
using nDataStore::tStreamable;
using nDataStore::tStreamReader;
using nDataStore::tStreamWriter;

namespace {

// The fields of the test records: one value of each kind a body carries.
class tRecordFields : public tStreamable {
public:
    explicit tRecordFields(std::uint8_t version = 0) : tStreamable(version) {}

    // Writes 4 + 4 + 1 = 9 bytes with no marks between the fields, so mRead has to take them in
    // the same order; kBody holds the result for a default record.
    void mWrite(tStreamWriter& writer) const override
    {
        writer.mWriteInt32(fNumber);
        writer.mWriteFloat(fFactor);
        writer.mWriteByte(fFlag);
    }
    // Stores each field as soon as it is read, so an exception partway leaves the later fields as
    // they were; ShortStreamKeepsWhatWasRead depends on that.
    void mRead(tStreamReader& reader) override
    {
        fNumber = reader.mReadInt32();
        fFactor = reader.mReadFloat();
        fFlag = reader.mReadByte();
    }

    std::int32_t fNumber = 0x7FFF;
    float fFactor = 0.8f;
    std::uint8_t fFlag = 1;
};

// Streamable classes of their own names, for their type checksums (three named as the
// mission-spec records are).
#define NAMED_STREAMABLE(T)                                                                                  \
    class T final : public tRecordFields {                                                                   \
    public:                                                                                                  \
        using tRecordFields::tRecordFields;                                                                  \
        STREAMABLE_CLASS(T)                                                                                  \
    };
NAMED_STREAMABLE(tTestRecord)
NAMED_STREAMABLE(tOtherRecord)
NAMED_STREAMABLE(tShipStrength)
NAMED_STREAMABLE(tStrength)
NAMED_STREAMABLE(tMetaLocationSpec)

// Counts its destructions and the frees of its storage.
class tDestroyProbe final : public tRecordFields {
public:
    ~tDestroyProbe() { ++sDestroyed; }
    STREAMABLE_CLASS(tDestroyProbe)

    static void operator delete(void* block)
    {
        ++sFreed;
        ::operator delete(block);
    }

    static int sDestroyed;
    static int sFreed;
};
int tDestroyProbe::sDestroyed = 0;
int tDestroyProbe::sFreed = 0;

std::vector<std::uint8_t> Bytes(const tBuffer& buffer)
{
    return std::vector<std::uint8_t>(buffer.fBytes.begin(), buffer.fBytes.end());
}

tBuffer BufferOf(const std::vector<std::uint8_t>& bytes)
{
    tBuffer buffer;
    buffer.mAppend(bytes.data(), bytes.size());
    return buffer;
}

std::uint32_t CRCOf(const char* text)
{
    return tCRC32().mUpdate(0xFFFFFFFFu, text, static_cast<std::int32_t>(std::strlen(text)));
}

// The body of a default tTestRecord: 0x7FFF, 0.8f, 1.
const std::vector<std::uint8_t> kBody = {0xFF, 0x7F, 0x00, 0x00, 0xCD, 0xCC, 0x4C, 0x3F, 0x01};

}  // namespace

TEST(CRC32, CheckValues)
{
    EXPECT_EQ(CRCOf("abc"), 0x9B73448Cu);
    EXPECT_EQ(CRCOf("123456789"), 0x0376E6E7u) << "standard check value of this CRC-32 form";
    // A zero or negative length gives the starting value back unchanged.
    EXPECT_EQ(tCRC32().mUpdate(0x12345678u, "abc", 0), 0x12345678u);
    EXPECT_EQ(tCRC32().mUpdate(0x12345678u, "abc", -1), 0x12345678u);
}

TEST(TypeCRC, ChecksumOfTheDecoratedClassName)
{
    struct {
        std::uint32_t fCRC;
        std::uint32_t fExpected;
    } cases[] = {
        {tShipStrength().mGetTypeCRC(), 0xB1A2E1F8u},
        {tStrength().mGetTypeCRC(), 0x95E8F04Fu},
        {tMetaLocationSpec().mGetTypeCRC(), 0x0B399963u},
        {tTestRecord().mGetTypeCRC(), 0x06D6BC2Cu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fCRC, c.fExpected);
    }
    tTestRecord a, b;
    b.fNumber = 1;
    EXPECT_EQ(a.mGetTypeCRC(), b.mGetTypeCRC()) << "depends on the class only";
    // The decorated name carries no namespace, though the class sits in an unnamed one: the
    // checksum uses the name handed to the macro.
    EXPECT_EQ(tOtherRecord().mGetTypeCRC(), CRCOf(".?AVtOtherRecord@@"));
}

TEST(StreamWriter, ByteFormWithAndWithoutHeader)
{
    const std::uint32_t crc = tTestRecord().mGetTypeCRC();
    // Lowest byte first: 0x06D6BC2C goes out as 2C BC D6 06. The casts keep only the low eight
    // bits of each shifted value.
    const std::vector<std::uint8_t> crcBytes = {std::uint8_t(crc), std::uint8_t(crc >> 8),
                                                std::uint8_t(crc >> 16), std::uint8_t(crc >> 24)};
    // The four flag combinations. The version byte comes before the checksum when both are
    // written, and neither flag changes the body.
    struct {
        std::uint8_t fFlags;
        std::vector<std::uint8_t> fHeader;
    } cases[] = {
        {0, {}},
        {tStreamWriter::kWriteVersion, {0x05}},
        {tStreamWriter::kWriteTypeCRC, crcBytes},
        {tStreamWriter::kWriteVersion | tStreamWriter::kWriteTypeCRC,
         {0x05, crcBytes[0], crcBytes[1], crcBytes[2], crcBytes[3]}},
    };
    for (const auto& c : cases) {
        tBuffer buffer;
        tStreamWriter writer(&buffer, c.fFlags);
        writer.mWriteObject(tTestRecord(5));
        std::vector<std::uint8_t> expected = c.fHeader;
        expected.insert(expected.end(), kBody.begin(), kBody.end());
        EXPECT_EQ(Bytes(buffer), expected) << int(c.fFlags);
    }
}

TEST(StreamReader, RoundTripWithEveryHeader)
{
    tTestRecord written(3);
    written.fNumber = -2;
    written.fFactor = 1.2f;
    written.fFlag = 0;
    tBuffer buffer;
    tStreamWriter(&buffer, tStreamWriter::kWriteVersion | tStreamWriter::kWriteTypeCRC).mWriteObject(written);

    // Version 9 is not the written 3, so the check below passes only if the version was taken from
    // the stream.
    tTestRecord read(9);
    tStreamReader reader(&buffer, tStreamReader::kReadVersion | tStreamReader::kReadTypeCRC |
                                      tStreamReader::kCheckTypeCRC);
    reader.mReadObject(read);
    // 1 version byte, 4 checksum bytes and 9 body bytes make 14: the whole buffer was consumed.
    EXPECT_EQ(reader.fPosition, 14);
    EXPECT_EQ(read.mGetVersion(), 3);
    EXPECT_EQ(read.fNumber, -2);
    EXPECT_EQ(read.fFactor, 1.2f);
    EXPECT_EQ(read.fFlag, 0);
}

TEST(StreamReader, VersionFlags)
{
    const tBuffer withVersion = BufferOf({0x07, 0xFF, 0x7F, 0, 0, 0xCD, 0xCC, 0x4C, 0x3F, 0x01});
    const tBuffer bodyOnly = BufferOf(kBody);
    // kReadVersion says whether a version byte stands in the stream; kKeepVersion says whether the
    // object holds on to its own. With neither flag the version becomes 0, as in the third row.
    struct {
        const tBuffer* fBuffer;
        std::uint8_t fFlags;
        std::uint8_t fVersion;
    } cases[] = {
        {&withVersion, tStreamReader::kReadVersion, 7},
        {&withVersion, tStreamReader::kReadVersion | tStreamReader::kKeepVersion, 9},
        {&bodyOnly, 0, 0},
        {&bodyOnly, tStreamReader::kKeepVersion, 9},
    };
    for (const auto& c : cases) {
        tTestRecord record(9);
        tStreamReader reader(const_cast<tBuffer*>(c.fBuffer), c.fFlags);
        reader.mReadObject(record);
        EXPECT_EQ(record.mGetVersion(), c.fVersion) << int(c.fFlags);
        // Shows that the version byte is stepped over even when its value is dropped: starting at
        // that byte instead, the number would be 0x007FFF07.
        EXPECT_EQ(record.fNumber, 0x7FFF);
    }
}

TEST(StreamReader, UncheckedTypeCRCAcceptsAnyValue)
{
    // Read lowest byte first this is 0xEFBEADDE, not the 0x06D6BC2C of tTestRecord. Without
    // kCheckTypeCRC the four bytes are passed over, and the position ends at 4 + 9 = 13.
    std::vector<std::uint8_t> bytes = {0xDE, 0xAD, 0xBE, 0xEF};
    bytes.insert(bytes.end(), kBody.begin(), kBody.end());
    tBuffer buffer = BufferOf(bytes);
    tTestRecord record;
    tStreamReader reader(&buffer, tStreamReader::kReadTypeCRC);
    reader.mReadObject(record);
    EXPECT_EQ(reader.fPosition, 13);
}

TEST(StreamReader, TypeCRCMismatchNamesBothClasses)
{
    // Written by tOtherRecord, whose checksum this process has computed by writing it.
    tBuffer buffer;
    tStreamWriter(&buffer, tStreamWriter::kWriteTypeCRC).mWriteObject(tOtherRecord());
    tTestRecord record;
    tStreamReader reader(&buffer, tStreamReader::kReadTypeCRC | tStreamReader::kCheckTypeCRC);
    try {
        reader.mReadObject(record);
        FAIL() << "no tCRCFailed";
    } catch (const tStreamable::tCRCFailed& e) {
        EXPECT_STREQ(e.what(), "tStreamable::tCRCFailed");
        EXPECT_EQ(e.mGetExpectedClass(), "class tTestRecord");
        EXPECT_EQ(e.mGetReceivedClass(), "class tOtherRecord");
        // The exception must report 147 as its place in the source; the file is matched by a part
        // of its name only, so a longer path is accepted.
        EXPECT_EQ(e.mGetLine(), 147);
        EXPECT_NE(std::string(e.mGetFile()).find("Streamable"), std::string::npos);
    }

    // A checksum no class of this process has computed leaves the received name empty.
    tBuffer unknown = BufferOf({1, 2, 3, 4});
    // Only the checksum 0x04030201 is in this buffer, with no body after it. Getting tCRCFailed
    // rather than tOutOfBounds shows that the comparison comes before the first field is read.
    tStreamReader unknownReader(&unknown, tStreamReader::kReadTypeCRC | tStreamReader::kCheckTypeCRC);
    try {
        unknownReader.mReadObject(record);
        FAIL() << "no tCRCFailed";
    } catch (const tStreamable::tCRCFailed& e) {
        EXPECT_EQ(e.mGetReceivedClass(), "");
    }
}

TEST(Buffer, ReadsPastTheEndThrowOutOfBounds)
{
    const tBuffer buffer = BufferOf({1, 2, 3, 4, 5, 6, 7, 8});
    const tBuffer empty;
    // Eight bytes are enough even for the rows that ask for more, because a refused read must
    // throw before it copies anything.
    std::uint8_t out[8];
    struct {
        const char* fWhat;
        std::function<void()> fRead;
        // fHigh is the buffer's size. fIndex is the position for a single byte, but position +
        // count for a range, kept to 32 bits: 5 + 4 = 9, and 1 + 0xFFFFFFFF gives 0. fLine tells
        // the two throwing places apart, 117 for mReadByte and 129 for mRead.
        std::int32_t fHigh, fIndex, fLine;
    } cases[] = {
        {"byte at size", [&] { buffer.mReadByte(8); }, 8, 8, 117},
        {"byte of an empty buffer", [&] { empty.mReadByte(0); }, 0, 0, 117},
        {"4 bytes at size - 3", [&] { buffer.mRead(out, 4, 5); }, 8, 9, 129},
        {"more than the size", [&] { buffer.mRead(out, 9, 0); }, 8, 9, 129},
        // position + count would wrap around to 2 in 32 bits.
        {"wrapping range", [&] { buffer.mRead(out, 4, 0xFFFFFFFEu); }, 8, 2, 129},
        {"huge count", [&] { buffer.mRead(out, 0xFFFFFFFFu, 1); }, 8, 0, 129},
    };
    for (const auto& c : cases) {
        try {
            c.fRead();
            ADD_FAILURE() << c.fWhat << ": no exception";
        } catch (const nException::tOutOfBounds& e) {
            EXPECT_STREQ(e.what(), "Out of bounds") << c.fWhat;
            EXPECT_STREQ(e.mGetObjectName(), "tBuffer") << c.fWhat;
            EXPECT_EQ(e.mGetLow(), 0) << c.fWhat;
            EXPECT_EQ(e.mGetHigh(), c.fHigh) << c.fWhat;
            EXPECT_EQ(e.mGetIndex(), c.fIndex) << c.fWhat;
            EXPECT_EQ(e.mGetLine(), c.fLine) << c.fWhat;
            EXPECT_NE(std::string(e.mGetFile()).find("DataStoreBuffer"), std::string::npos) << c.fWhat;
        }
    }
    buffer.mRead(out, 8, 0);  // exactly up to the end
    buffer.mRead(out, 0, 8);
    EXPECT_EQ(out[7], 8);
    EXPECT_EQ(buffer.mReadByte(7), 8);
}

TEST(StreamReader, ShortStreamKeepsWhatWasRead)
{
    // The number and the factor are there; the flag byte is missing.
    tBuffer buffer = BufferOf({0x05, 0, 0, 0, 0xCD, 0xCC, 0x4C, 0x3F});
    tTestRecord record;
    record.fFlag = 9;
    tStreamReader reader(&buffer, 0);
    // The two four-byte reads use up all eight bytes, and the flag read at position 8 throws.
    // Nothing is rolled back.
    EXPECT_THROW(reader.mReadObject(record), nException::tOutOfBounds);
    EXPECT_EQ(record.fNumber, 5);
    EXPECT_EQ(record.fFlag, 9);
}

TEST(StreamReader, ReaderAtTheLargestPositionFailsCleanly)
{
    // The host sets the position; at the largest one, stepping past the version byte must not
    // overflow, and every read is out of bounds.
    tBuffer buffer = BufferOf(kBody);
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // With kReadVersion the first read is the version byte; with 0 it is the four-byte number.
    // Both paths have to fail with the same exception.
    for (const std::uint8_t flags : {std::uint8_t{tStreamReader::kReadVersion}, std::uint8_t{0}}) {
        tTestRecord record;
        tStreamReader reader(&buffer, flags, largest);
        try {
            reader.mReadObject(record);
            ADD_FAILURE() << "no exception with flags " << int(flags);
        } catch (const nException::tOutOfBounds& e) {
            EXPECT_EQ(e.mGetHigh(), static_cast<std::int32_t>(kBody.size()));
        }
    }
}

TEST(StreamContexts, MissingBufferIsAnError)
{
    tTestRecord record;
    // Building a writer or reader without a buffer is accepted; the error comes only when an
    // object is written or read. A throw from a constructor would fall outside EXPECT_THROW and
    // fail the test.
    tStreamWriter writer(nullptr, 0);
    EXPECT_THROW(writer.mWriteObject(record), nException::tInvalidAccess);
    tStreamReader reader(nullptr, 0);
    EXPECT_THROW(reader.mReadObject(record), nException::tInvalidAccess);
}

// The host's view of a streamable: slot 0 the deleting destructor, then write and read; the name
// used for the checksum is ours and comes after them.
TEST(StreamableTable, HostSlotsComeFirstInTheirOrder)
{
    // The slot follows the order in which tStreamable declares its virtual functions. One added
    // ahead of mRead would shift the numbers the host calls by.
    EXPECT_EQ(nHostLayout::mSlotOf(&tStreamable::mDestroy), 0);
    EXPECT_EQ(nHostLayout::mSlotOf(&tStreamable::mWrite), 1);
    EXPECT_EQ(nHostLayout::mSlotOf(&tStreamable::mRead), 2);
    EXPECT_EQ(nHostLayout::mSlotOf(&tStreamable::mClassName), 3);
}

TEST(StreamableTable, SlotZeroDestroysAndFreesOnlyWithBitZero)
{
    using tDestroySlot = void*(MISSION_HOST_THISCALL*)(void*, std::uint32_t);
    // Only bit zero decides: 2 and 0xFFFFFFFE have other bits set and must not free, while 3 has
    // bit zero among others and must.
    const struct {
        std::uint32_t fFlags;
        bool fFrees;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {0xFFFFFFFEu, false}};
    for (const auto& c : cases) {
        tDestroyProbe::sDestroyed = tDestroyProbe::sFreed = 0;
        alignas(tDestroyProbe) unsigned char storage[sizeof(tDestroyProbe)];
        // An object that will be freed has to come from the heap; one that will not is built in
        // the local storage, where a free would be invalid and from which nothing leaks.
        tDestroyProbe* object = c.fFrees ? new tDestroyProbe : new (storage) tDestroyProbe;
        // Takes the function from the object's own table and calls it with the host's calling
        // convention, as the host would, instead of through a C++ delete.
        const tDestroySlot destroy = nHostLayout::mTableEntry<tDestroySlot>(object, 0);
        // The address comes back even when the object has just been freed, so it is compared here
        // but not dereferenced.
        EXPECT_EQ(destroy(object, c.fFlags), object) << c.fFlags;
        EXPECT_EQ(tDestroyProbe::sDestroyed, 1) << c.fFlags;
        EXPECT_EQ(tDestroyProbe::sFreed, c.fFrees ? 1 : 0) << c.fFlags;
    }
}
