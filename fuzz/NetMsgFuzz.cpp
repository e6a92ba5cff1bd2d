// Fuzz target: the message serializer's read side (tNetMsg::mStream with the buffer's length) over
// outside bytes, into the system's message and into a message holding every field kind. A read
// either succeeds or throws the buffer's out-of-bounds error; what it read writes out in no more
// room than it took, and reading that back and writing it again gives the same bytes.
#include "Exception/Exception.h"
#include "HostLayout/HostLayout.h"
#include "Network/NetMsgClass.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Every field kind the serializer streams, one field each, in the order of its table.
class tEveryKindMsg : public tNetMsg {
public:
    tEveryKindMsg()
    {
        fTable = {{1, mOffset(&fByte)},
                  {2, mOffset(&fHalf)},
                  {4, mOffset(&fWord)},
                  {8, mOffset(&fLong)},
                  {kFieldWords12, mOffset(fTriple)},
                  {kFieldWideText, mOffset(&fWideText)},
                  {kFieldNarrowText, mOffset(&fNarrowText)},
                  {kFieldByteVector, mOffset(&fVector)},
                  {-6, mOffset(fBlock)},
                  {kFieldEnd, 0}};
    }
    tEveryKindMsg(const tEveryKindMsg&) = delete;
    tEveryKindMsg& operator=(const tEveryKindMsg&) = delete;

    const tNetMsgField* mGetFieldTable() const override { return fTable.data(); }

    std::uint8_t fByte = 0;
    std::uint16_t fHalf = 0;
    std::int32_t fWord = 0;
    std::uint64_t fLong = 0;
    std::int32_t fTriple[3] = {};
    tString fWideText;
    const char* fNarrowText = nullptr;
    nHostLayout::tHostVector<std::uint8_t> fVector;
    std::uint8_t fBlock[6] = {};

private:
    std::uint16_t mOffset(const void* field) const
    {
        return static_cast<std::uint16_t>(static_cast<const std::uint8_t*>(field) -
                                          reinterpret_cast<const std::uint8_t*>(this));
    }

    std::vector<tNetMsgField> fTable;
};

// Reads `message` from the bytes; false when they run out first.
bool readFrom(tNetMsg& message, const std::uint8_t* bytes, std::size_t size, std::int32_t& used)
{
    try {
        used = message.mRead(bytes, size);
        return true;
    } catch (const nException::tOutOfBounds&) {
        return false;
    }
}

std::vector<std::uint8_t> writtenOut(tNetMsg& message, std::size_t room)
{
    std::vector<std::uint8_t> bytes(room);
    const std::int32_t used = message.mWrite(bytes.data(), bytes.size());
    check(used >= 0 && static_cast<std::size_t>(used) <= room);
    bytes.resize(static_cast<std::size_t>(used));
    return bytes;
}

template <class tMsg>
void fuzzMessage(const std::uint8_t* data, std::size_t size)
{
    tMsg message;
    std::int32_t used = 0;
    if (!readFrom(message, data, size, used)) {
        return;
    }
    check(used >= 0 && static_cast<std::size_t>(used) <= size);
    // Reading again into the same message replaces what the first read kept.
    std::int32_t again = 0;
    check(readFrom(message, data, size, again) && again == used);

    // A text is never longer written out than read in (a wide text keeps at most 49,999
    // characters, a narrow one ends at its first zero), so the room the read took suffices.
    const std::vector<std::uint8_t> first = writtenOut(message, static_cast<std::size_t>(used));
    tMsg copy;
    std::int32_t copied = 0;
    check(readFrom(copy, first.data(), first.size(), copied));
    check(static_cast<std::size_t>(copied) == first.size());
    check(writtenOut(copy, first.size()) == first);
}

}  // namespace

// Byte 0 picks the message (even: the system's message, odd: every field kind); the rest is the
// buffer handed to the serializer, with its exact length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The bytes after the selector in a block of their own, so that reading past them is seen.
    const std::vector<std::uint8_t> buffer(data + 1, data + size);
    const std::uint8_t* bytes = buffer.empty() ? nullptr : buffer.data();
    if (data[0] % 2 == 0) {
        fuzzMessage<tShipSystemsInfo>(bytes, buffer.size());
    } else {
        fuzzMessage<tEveryKindMsg>(bytes, buffer.size());
    }
    return 0;
}
