// The byte buffer of the data store and the writing and reading contexts handed to streamable
// objects. The host creates all three; their named fields sit at fixed offsets.
#pragma once

#include "HostLayout/HostLayout.h"

#include <cstddef>
#include <cstdint>

namespace nDataStore {

class tStreamable;

// A growing byte buffer; bytes are appended at the end of fBytes.
struct tBuffer {
    std::uint32_t fHostWords[2] = {0, 0};  // the host's; never touched here
    nHostLayout::tHostVector<std::uint8_t> fBytes;

    std::uint32_t mSize() const { return static_cast<std::uint32_t>(fBytes.size()); }
    const std::uint8_t* mData() const { return fBytes.begin(); }

    // The byte at `position`; throws nException::tOutOfBounds past the end.
    std::uint8_t mReadByte(std::uint32_t position) const;
    // Copies `count` bytes from `position`; throws nException::tOutOfBounds when they run past
    // the end (reading exactly up to the end is allowed).
    void mRead(void* destination, std::uint32_t count, std::uint32_t position) const;
    void mAppend(const void* bytes, std::size_t count);
};

// The writing context passed to tStreamable::mWrite.
struct tStreamWriter {
    enum : std::uint8_t {
        kWriteVersion = 1,
        kWriteTypeCRC = 2,
    };

    tStreamWriter(tBuffer* buffer, std::uint8_t headerFlags) : fHeaderFlags(headerFlags), fBuffer(buffer) {}

    // Writes one object: its header under fHeaderFlags, then its body.
    tStreamWriter& mWriteObject(const tStreamable& object);

    // Little-endian values appended at the end of the buffer.
    void mWriteInt32(std::int32_t value);
    void mWriteUInt32(std::uint32_t value);
    void mWriteFloat(float value);  // the four bytes of its IEEE single form
    void mWriteByte(std::uint8_t value);

    std::uint8_t fHeaderFlags;
    std::uint8_t fHostBytes[7] = {0, 0, 0, 0, 0, 0, 0};  // the host's
    tBuffer* fBuffer;
};

// The reading context passed to tStreamable::mRead; every read advances fPosition.
struct tStreamReader {
    enum : std::uint8_t {
        kReadTypeCRC = 1,
        kCheckTypeCRC = 2,
        kReadVersion = 4,
        kKeepVersion = 8,
    };

    tStreamReader(tBuffer* buffer, std::uint8_t headerFlags, std::int32_t position = 0)
        : fHeaderFlags(headerFlags), fPosition(position), fBuffer(buffer)
    {
    }

    // Reads one object: its header under fHeaderFlags (checking the type checksum when asked),
    // then its body. Throws nException::tOutOfBounds or tStreamable::tCRCFailed.
    tStreamReader& mReadObject(tStreamable& object);

    std::int32_t mReadInt32();
    std::uint32_t mReadUInt32();
    float mReadFloat();
    std::uint8_t mReadByte();

    std::uint8_t fHeaderFlags;
    std::uint8_t fHostBytes[7] = {0, 0, 0, 0, 0, 0, 0};  // the host's
    std::int32_t fPosition;
    tBuffer* fBuffer;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(tBuffer, fBytes) == 8 && sizeof(tBuffer) == 24, "tBuffer layout");
static_assert(offsetof(tStreamWriter, fHeaderFlags) == 0 && offsetof(tStreamWriter, fBuffer) == 8,
              "tStreamWriter layout");
static_assert(offsetof(tStreamReader, fHeaderFlags) == 0 && offsetof(tStreamReader, fPosition) == 8 &&
                  offsetof(tStreamReader, fBuffer) == 12,
              "tStreamReader layout");
#endif

}  // namespace nDataStore
