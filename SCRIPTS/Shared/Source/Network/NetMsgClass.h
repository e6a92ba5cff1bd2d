// The message object of every exchange between script and host (tNetMsg, tShipSystemsInfo) and its
// table-driven serializer. The host reads the object in place, so its layout is fixed.
#pragma once

#include "String/String.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// One entry of a message's field table: how to stream the field and where it lies in the message.
struct tNetMsgField {
    std::int16_t fKind;
    std::uint16_t fOffset;
};

// Field kinds understood by tNetMsg::mStream besides the plain sizes 1, 2, 4, 8 and 12.
constexpr std::int16_t kFieldEnd = 0;
constexpr std::int16_t kFieldWideText = -1;    // a tString
constexpr std::int16_t kFieldNarrowText = -2;  // address of a null-terminated narrow text
constexpr std::int16_t kFieldByteVector = -3;  // nHostLayout::tHostVector<std::uint8_t>
constexpr std::int16_t kFieldWords12 = 12;     // three 4-byte words

class tNetMsg {
public:
    virtual const tNetMsgField* mGetFieldTable() const = 0;
    // The host's way into the serializer (the plug-in's own code never calls these): stream the
    // message to or from a buffer the host provides with enough room, as the host's calling
    // convention has no length; both return the bytes handled.
    virtual std::int32_t mWrite(std::uint8_t* buffer);
    virtual std::int32_t mRead(const std::uint8_t* buffer);
    // The same for a buffer of known length: a field that would pass its end throws
    // nException::tOutOfBounds.
    std::int32_t mWrite(std::uint8_t* buffer, std::size_t length);
    std::int32_t mRead(const std::uint8_t* buffer, std::size_t length);

    // Streams every field of the message's table, in order: direction non-zero writes the message
    // into the buffer, zero reads it from the buffer. A field that would pass the buffer's end throws
    // nException::tOutOfBounds; a kind the serializer does not know throws tErrInfo. Fields handled
    // before the failing one stay written or read.
    //
    // Byte forms: sizes 1, 2, 4, 8 and 12 as the bytes lie in memory; a wide text as a uint16 count
    // and that many 16-bit units; a narrow text as a uint16 length and the characters without a
    // terminator (an absent text is written as length 0 and read back as absent; a text read in is
    // kept in storage the message owns, and the field points at it); a byte vector as a uint32 length
    // and the bytes (reading resizes the vector to hold them); any other negative kind k as a raw
    // block of -k bytes. All counts are little-endian.
    static std::int32_t mStream(std::uint8_t* buffer, std::size_t length, std::int32_t direction,
                                tNetMsg& message);

protected:
    tNetMsg() = default;
    tNetMsg(const tNetMsg&) = default;
    tNetMsg& operator=(const tNetMsg&) = default;
    // Frees a narrow text the serializer read into this message.
    ~tNetMsg();
};

// The one message class of the system: code, ship, team, cell, two groups of five arguments, a wide
// and a narrow text. Every field starts at zero (the narrow text absent); senders assign what they use.
class tShipSystemsInfo : public tNetMsg {
public:
    tShipSystemsInfo() = default;
    explicit tShipSystemsInfo(std::int32_t code) : fCode(code) {}
    tShipSystemsInfo(const tShipSystemsInfo& other);
    tShipSystemsInfo& operator=(const tShipSystemsInfo& other);
    ~tShipSystemsInfo() = default;

    const tNetMsgField* mGetFieldTable() const override;

    float mGetBFloat(int i) const
    {
        float value;
        std::memcpy(&value, &fB[i], sizeof value);
        return value;
    }
    void mSetBFloat(int i, float value) { std::memcpy(&fB[i], &value, sizeof value); }

    // Puts a block of bytes of known length into the narrow text field (a route of cell pairs, for
    // one): the message keeps its own copy, and the serializer and copies carry all `length` bytes,
    // zero bytes included. No bytes (or none given) leave the field absent.
    void mSetNarrowBytes(const void* bytes, std::size_t length);
    // The length of the narrow text field as the serializer writes it: the block's length when the
    // message holds one of its own, else the length of the text up to its terminator (0 when absent).
    std::size_t mGetNarrowLength() const;

    std::int32_t fCode = 0;    // command or event code
    std::int32_t fShip = 0;    // host object identifier of the ship concerned
    std::int32_t fTeam = 0;    // team index; 20 or more when no ship is concerned
    std::int32_t fColumn = 0;  // map cell, 0-based on the wire
    std::int32_t fRow = 0;
    std::int32_t fA[5] = {};  // first argument group
    std::int32_t fB[5] = {};  // second argument group (int32 or float bits)
    tString fWideText;
    const char* fNarrowText = nullptr;  // not owned unless the serializer read it in
};

// The host calls the three operations by slot number; a virtual destructor would take slots too.
static_assert(!std::has_virtual_destructor<tNetMsg>::value, "the message's table holds its three operations");

// The field table as offsets of this build (the 32-bit Windows build checks them below).
namespace nNetMsgLayout {
std::uint16_t mOffsetOfCode();
std::uint16_t mOffsetOfWideText();
std::uint16_t mOffsetOfNarrowText();
}  // namespace nNetMsgLayout

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(tShipSystemsInfo) == 108, "the message object is 108 bytes");
#endif
