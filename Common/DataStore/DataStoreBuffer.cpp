// The byte buffer's checked reads and appends, and the object header of the writing and reading
// contexts: [version byte] [4-byte type checksum] body, little-endian, packed.
#include "DataStore/DataStoreBuffer.h"

#include "ClassRegistry/TypeName.h"
#include "DataStore/Streamable.h"
#include "Exception/Exception.h"

#include <cstring>

namespace nDataStore {

namespace {
// Writers append at the end of a buffer, while readers carry their own position and copy bytes out
// through bounds checks that throw. Four-byte values all pass through mWriteUInt32 and
// mReadUInt32, which handle them byte by byte, so the stored form does not depend on the machine's
// byte order. mWriteObject and mReadObject put the header around an object's own body; nothing in
// the bytes tells which header parts are present, so both sides must select the same ones.
const char* const kBufferModule = "Common\\DataStore\\DataStoreBuffer";
const char* const kStreamableModule = "Common\\DataStore\\Streamable";
// These stand in for __LINE__ in the exceptions, so edits to this file do not change the lines
// reported.
constexpr std::int32_t kReadByteLine = 117;
constexpr std::int32_t kReadLine = 129;
constexpr std::int32_t kCRCFailedLine = 147;

tBuffer& Target(tBuffer* buffer, const char* context)
{
    if (!buffer) {
        throw nException::tInvalidAccess(context, kBufferModule, __LINE__);
    }
    return *buffer;
}
}  // namespace

std::uint8_t tBuffer::mReadByte(std::uint32_t position) const
{
    if (!fBytes.begin() || position >= mSize()) {
        throw nException::tOutOfBounds("tBuffer", 0, static_cast<std::int32_t>(mSize()),
                                       static_cast<std::int32_t>(position), kBufferModule, kReadByteLine);
    }
    return fBytes[position];
}

void tBuffer::mRead(void* destination, std::uint32_t count, std::uint32_t position) const
{
    // With 10 bytes held, a 4-byte read passes at position 6 and throws at 7, reporting index 11,
    // the end of the read and not its start.
    const std::uint32_t size = mSize();
    // Written so that position + count cannot wrap around.
    if (count > size || position > size - count) {
        throw nException::tOutOfBounds("tBuffer", 0, static_cast<std::int32_t>(size),
                                       static_cast<std::int32_t>(position + count), kBufferModule, kReadLine);
    }
    // An empty buffer may have no storage, and memcpy does not accept null pointers even for zero
    // bytes.
    if (count > 0) {
        std::memcpy(destination, fBytes.begin() + position, count);
    }
}

void tBuffer::mAppend(const void* bytes, std::size_t count)
{
    const std::uint8_t* in = static_cast<const std::uint8_t*>(bytes);
    const std::size_t needed = fBytes.size() + count;
    if (needed > fBytes.capacity()) {
        // Capacity at least doubles, which keeps many small appends cheap: from 16, a need of 18
        // reserves 32, while a need of 54 reserves exactly 54.
        fBytes.reserve(needed > 2 * fBytes.capacity() ? needed : 2 * fBytes.capacity());
    }
    for (std::size_t i = 0; i < count; ++i) {
        fBytes.push_back(in[i]);
    }
}

tStreamWriter& tStreamWriter::mWriteObject(const tStreamable& object)
{
    // The reader's flags use other values for the same parts: 1 selects the version here but the
    // checksum there, so a flag byte cannot be passed from one to the other.
    if (fHeaderFlags & kWriteVersion) {
        mWriteByte(object.mGetVersion());
    }
    if (fHeaderFlags & kWriteTypeCRC) {
        mWriteUInt32(object.mGetTypeCRC());
    }
    object.mWrite(*this);
    return *this;
}

void tStreamWriter::mWriteInt32(std::int32_t value)
{
    mWriteUInt32(static_cast<std::uint32_t>(value));
}

void tStreamWriter::mWriteUInt32(std::uint32_t value)
{
    // 0x11223344 is stored as 44 33 22 11.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 24)};
    Target(fBuffer, "nDataStore::tStreamWriter without buffer").mAppend(bytes, 4);
}

void tStreamWriter::mWriteFloat(float value)
{
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof value, "IEEE single is four bytes");
    std::memcpy(&bits, &value, sizeof bits);
    mWriteUInt32(bits);
}

void tStreamWriter::mWriteByte(std::uint8_t value)
{
    Target(fBuffer, "nDataStore::tStreamWriter without buffer").mAppend(&value, 1);
}

tStreamReader& tStreamReader::mReadObject(tStreamable& object)
{
    const std::uint8_t remembered = object.fVersion;
    // The version byte is consumed even under kKeepVersion, which only puts the old value back;
    // otherwise the position would be one byte off for the checksum. Without kReadVersion or
    // kKeepVersion the version becomes 0.
    object.fVersion = (fHeaderFlags & kReadVersion) ? mReadByte() : 0;
    if (fHeaderFlags & kKeepVersion) {
        object.fVersion = remembered;
    }
    if (fHeaderFlags & kReadTypeCRC) {
        // Read even when it is not compared, to step over it. On a mismatch the body stays unread,
        // but the version and position have already changed.
        const std::uint32_t received = mReadUInt32();
        if ((fHeaderFlags & kCheckTypeCRC) && received != object.mGetTypeCRC()) {
            throw tStreamable::tCRCFailed(nTypeName::mReadable(object.mClassName()),
                                          tStreamable::mClassNameOfTypeCRC(received), kStreamableModule,
                                          kCRCFailedLine);
        }
    }
    object.mRead(*this);
    return *this;
}

std::int32_t tStreamReader::mReadInt32()
{
    return static_cast<std::int32_t>(mReadUInt32());
}

std::uint32_t tStreamReader::mReadUInt32()
{
    std::uint8_t bytes[4];
    // A failed read throws before the position moves. A negative position turns into a huge
    // unsigned one and fails the bounds check.
    Target(fBuffer, "nDataStore::tStreamReader without buffer")
        .mRead(bytes, 4, static_cast<std::uint32_t>(fPosition));
    fPosition += 4;
    // Each byte is widened before shifting, since a byte of 0x80 or more shifted by 24 would not
    // fit a signed int.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

float tStreamReader::mReadFloat()
{
    const std::uint32_t bits = mReadUInt32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint8_t tStreamReader::mReadByte()
{
    // A single byte counts as consumed even when reading it fails. The position steps on in
    // unsigned arithmetic: a host's reader at the largest position must not overflow.
    const std::uint32_t at = static_cast<std::uint32_t>(fPosition);
    fPosition = static_cast<std::int32_t>(at + 1u);
    return Target(fBuffer, "nDataStore::tStreamReader without buffer").mReadByte(at);
}

}  // namespace nDataStore
