// The message serializer: field tables, bounds-checked streaming of every field kind, and the
// storage of narrow texts the serializer reads in.
#include "Network/NetMsgClass.h"

#include "Exception/ErrInfo.h"
#include "Exception/Exception.h"

#include <map>
#include <string>

namespace {

// Turns messages into a byte stream and back, driven by a table of field kinds and offsets that
// the message supplies. mRead and mWrite end in mStream, which walks the table and moves each
// field through a cursor that checks the room left. A narrow text is a bare pointer in the
// message, so one that is read in or set is kept in a map under the message's address and the
// field points at that copy. Copying, assigning and destroying a message must keep map and field
// in step.
const char* const kModule = "SCRIPTS\\Shared\\Source\\Network\\NetMsgClass";

// Narrow texts read into messages, by owning message. Created on first use and deleted again when
// the last owner lets go, so no static destructor ever touches it (messages may be built while the
// plug-in's statics are being destroyed).
using tNarrowStore = std::map<const tNetMsg*, std::string>;
tNarrowStore* gNarrowStore = nullptr;

// The caller must be replacing the owner's narrow field or destroying the owner, since a field
// still pointing at the erased copy would dangle. An owner without an entry is no error.
void mDropNarrowText(const tNetMsg* owner)
{
    if (!gNarrowStore) {
        return;
    }
    gNarrowStore->erase(owner);
    if (gNarrowStore->empty()) {
        delete gNarrowStore;
        gNarrowStore = nullptr;
    }
}

const char* mKeepNarrowText(const tNetMsg* owner, const char* text, std::size_t length)
{
    if (!gNarrowStore) {
        gNarrowStore = new tNarrowStore;
    }
    // A message has at most one entry, reused for each new text. Map nodes stay put when others
    // come and go, so the returned pointer holds until this owner's text is reassigned or dropped.
    std::string& kept = (*gNarrowStore)[owner];
    kept.assign(text, length);
    return kept.c_str();
}

// The message's own copy of its narrow field when `text` is that copy, else none.
const std::string* mOwnedText(const tNetMsg* owner, const char* text)
{
    if (!gNarrowStore || !text) {
        return nullptr;
    }
    const auto found = gNarrowStore->find(owner);
    // Addresses are compared, not characters: a field pointed elsewhere counts as borrowed even if
    // the text is equal.
    return found != gNarrowStore->end() && found->second.c_str() == text ? &found->second : nullptr;
}

// The bytes of a narrow field: the whole copy a message owns (zero bytes included), else the text
// up to its terminator.
std::size_t mNarrowLength(const tNetMsg* owner, const char* text)
{
    if (const std::string* owned = mOwnedText(owner, text)) {
        return owned->size();
    }
    // The bytes a, 0, b count as 3 when owned but as 1 when borrowed, because strlen stops at the
    // zero.
    return text ? std::strlen(text) : 0;
}

// Cursor over the caller's buffer; every step checks the room left first.
class tCursor {
public:
    tCursor(std::uint8_t* buffer, std::size_t length) : fBuffer(buffer), fLength(length) {}

    void mNeed(std::size_t bytes, int line) const
    {
        // fUsed never passes fLength, so the subtraction cannot wrap. With length 10 and 8 used, a
        // request for 4 exceeds the 2 left and throws, reporting 12 as the end. A null buffer
        // passes only for requests of 0 bytes.
        if ((!fBuffer && bytes > 0) || bytes > fLength - fUsed) {
            const auto end =
                static_cast<std::int32_t>(fUsed + bytes > 0x7FFFFFFF ? 0x7FFFFFFF : fUsed + bytes);
            throw nException::tOutOfBounds("tNetMsg buffer", 0, static_cast<std::int32_t>(fLength), end,
                                           kModule, line);
        }
    }
    void mPut(const void* bytes, std::size_t count)
    {
        mNeed(count, __LINE__);
        // An empty field may come with a null pointer, which memcpy does not accept even for 0
        // bytes.
        if (count) {
            std::memcpy(fBuffer + fUsed, bytes, count);
        }
        fUsed += count;
    }
    void mGet(void* bytes, std::size_t count)
    {
        mNeed(count, __LINE__);
        if (count) {
            std::memcpy(bytes, fBuffer + fUsed, count);
        }
        fUsed += count;
    }
    // Returns a pointer into the caller's buffer, not a copy, so it is usable only while that
    // buffer lives.
    const std::uint8_t* mTake(std::size_t count)
    {
        mNeed(count, __LINE__);
        const std::uint8_t* at = fBuffer + fUsed;
        fUsed += count;
        return at;
    }
    // The low byte goes first whatever the machine's own order: 0x1234 is written as 34, then 12.
    void mPutU16(std::uint16_t v)
    {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
        mPut(bytes, 2);
    }
    void mPutU32(std::uint32_t v)
    {
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                       static_cast<std::uint8_t>(v >> 16),
                                       static_cast<std::uint8_t>(v >> 24)};
        mPut(bytes, 4);
    }
    std::uint16_t mGetU16()
    {
        const std::uint8_t* b = mTake(2);
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
    std::uint32_t mGetU32()
    {
        const std::uint8_t* b = mTake(4);
        return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
               (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
    std::int32_t mUsed() const { return static_cast<std::int32_t>(fUsed); }

private:
    std::uint8_t* fBuffer;
    std::size_t fLength;
    std::size_t fUsed = 0;
};

void mStreamWide(tCursor& cursor, bool writing, tString& text)
{
    if (writing) {
        const std::int32_t n = text.mLength();
        // Asks for count and units together, so a text that does not fit throws before any of it
        // is written. Three units need 2 + 2 * 3 = 8 bytes.
        cursor.mNeed(2 + 2 * static_cast<std::size_t>(n), __LINE__);
        cursor.mPutU16(static_cast<std::uint16_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            cursor.mPutU16(static_cast<std::uint16_t>(text.mAt(i)));
        }
        return;
    }
    const std::uint16_t n = cursor.mGetU16();
    // Checked before the clear, so a buffer too short for n units leaves the old text in place.
    cursor.mNeed(2 * static_cast<std::size_t>(n), __LINE__);
    text.mClear();
    for (std::uint16_t i = 0; i < n; ++i) {
        text.mAppendUnit(static_cast<char16_t>(cursor.mGetU16()));
    }
}

void mStreamNarrow(tCursor& cursor, bool writing, tNetMsg& message, const char*& field)
{
    if (writing) {
        const std::size_t n = mNarrowLength(&message, field);
        // The count has 16 bits, so a longer text is cut to its first 65535 bytes. A null field is
        // written as count 0.
        const std::uint16_t count = static_cast<std::uint16_t>(n < 0xFFFF ? n : 0xFFFF);
        cursor.mNeed(2 + static_cast<std::size_t>(count), __LINE__);
        cursor.mPutU16(count);
        cursor.mPut(field, count);
        return;
    }
    const std::uint16_t n = cursor.mGetU16();
    const char* chars = reinterpret_cast<const char*>(cursor.mTake(n));
    // Null and empty texts look alike in the stream and both come back as null. Other texts are
    // copied, because the field must outlast the caller's buffer and the stream carries no
    // terminator.
    field = n == 0 ? nullptr : mKeepNarrowText(&message, chars, n);
}

void mStreamVector(tCursor& cursor, bool writing, nHostLayout::tHostVector<std::uint8_t>& bytes)
{
    if (writing) {
        const std::size_t n = bytes.size();
        cursor.mNeed(4 + n, __LINE__);
        cursor.mPutU32(static_cast<std::uint32_t>(n));
        cursor.mPut(bytes.begin(), n);
        return;
    }
    const std::uint32_t n = cursor.mGetU32();
    // The count is checked against the room before the vector is touched, so one beyond the given
    // length throws without allocating and leaves the old bytes.
    const std::uint8_t* in = cursor.mTake(n);
    bytes.clear();
    bytes.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        bytes.push_back(in[i]);
    }
}

}  // namespace

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#endif
// Offsets inside the message as this build lays it out (the 32-bit Windows build checks them).
#define MISSION_MSG_OFFSET(member) static_cast<std::uint16_t>(offsetof(tShipSystemsInfo, member))
#if defined(_WIN32) && !defined(_WIN64)
// The vtable pointer fills the first 4 bytes. The two arrays hold five 4-byte values each, hence
// 0x18 + 20 = 0x2C and 0x2C + 20 = 0x40. A change that shifts one of these members stops the
// 32-bit Windows build here.
static_assert(offsetof(tShipSystemsInfo, fCode) == 0x04, "code at 0x04");
static_assert(offsetof(tShipSystemsInfo, fShip) == 0x08, "ship at 0x08");
static_assert(offsetof(tShipSystemsInfo, fTeam) == 0x0C, "team at 0x0C");
static_assert(offsetof(tShipSystemsInfo, fColumn) == 0x10, "column at 0x10");
static_assert(offsetof(tShipSystemsInfo, fRow) == 0x14, "row at 0x14");
static_assert(offsetof(tShipSystemsInfo, fA) == 0x18, "a0..a4 at 0x18");
static_assert(offsetof(tShipSystemsInfo, fB) == 0x2C, "b0..b4 at 0x2C");
static_assert(offsetof(tShipSystemsInfo, fWideText) == 0x40, "wide text at 0x40");
static_assert(offsetof(tShipSystemsInfo, fNarrowText) == 0x68, "narrow text at 0x68");
#endif

namespace {
// Every 4-byte field from the code to b4, then the wide and the narrow text.
const tNetMsgField kShipSystemsFields[] = {
    {4, MISSION_MSG_OFFSET(fCode)},
    {4, MISSION_MSG_OFFSET(fShip)},
    {4, MISSION_MSG_OFFSET(fTeam)},
    {4, MISSION_MSG_OFFSET(fColumn)},
    {4, MISSION_MSG_OFFSET(fRow)},
    {4, MISSION_MSG_OFFSET(fA[0])},
    {4, MISSION_MSG_OFFSET(fA[1])},
    {4, MISSION_MSG_OFFSET(fA[2])},
    {4, MISSION_MSG_OFFSET(fA[3])},
    {4, MISSION_MSG_OFFSET(fA[4])},
    {4, MISSION_MSG_OFFSET(fB[0])},
    {4, MISSION_MSG_OFFSET(fB[1])},
    {4, MISSION_MSG_OFFSET(fB[2])},
    {4, MISSION_MSG_OFFSET(fB[3])},
    {4, MISSION_MSG_OFFSET(fB[4])},
    {kFieldWideText, MISSION_MSG_OFFSET(fWideText)},
    {kFieldNarrowText, MISSION_MSG_OFFSET(fNarrowText)},
    {kFieldEnd, 0},
};
}  // namespace

namespace nNetMsgLayout {
std::uint16_t mOffsetOfCode()
{
    return MISSION_MSG_OFFSET(fCode);
}
std::uint16_t mOffsetOfWideText()
{
    return MISSION_MSG_OFFSET(fWideText);
}
std::uint16_t mOffsetOfNarrowText()
{
    return MISSION_MSG_OFFSET(fNarrowText);
}
}  // namespace nNetMsgLayout
#undef MISSION_MSG_OFFSET
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The store goes by address, so an entry left behind could be found by a later message built at
// the same place, and the store would never become empty.
tNetMsg::~tNetMsg()
{
    mDropNarrowText(this);
}

// The host vouches for the room of the buffers it hands to the virtual slots.
constexpr std::size_t kHostBufferRoom = SIZE_MAX;

// The caller must provide room for the whole message. A null buffer still throws at the first
// field that needs a byte.
std::int32_t tNetMsg::mWrite(std::uint8_t* buffer)
{
    return mWrite(buffer, kHostBufferRoom);
}

std::int32_t tNetMsg::mRead(const std::uint8_t* buffer)
{
    return mRead(buffer, kHostBufferRoom);
}

std::int32_t tNetMsg::mWrite(std::uint8_t* buffer, std::size_t length)
{
    return mStream(buffer, length, 1, *this);
}

std::int32_t tNetMsg::mRead(const std::uint8_t* buffer, std::size_t length)
{
    // Reading never writes to the buffer.
    return mStream(const_cast<std::uint8_t*>(buffer), length, 0, *this);
}

// A nonzero direction writes, 0 reads. The stream carries no field kinds, so reader and writer
// need the same table. When a read throws, the fields before the failing one have already been
// replaced.
std::int32_t tNetMsg::mStream(std::uint8_t* buffer, std::size_t length, std::int32_t direction,
                              tNetMsg& message)
{
    const bool writing = direction != 0;
    tCursor cursor(buffer, length);
    auto* base = reinterpret_cast<std::uint8_t*>(&message);
    for (const tNetMsgField* field = message.mGetFieldTable(); field->fKind != kFieldEnd; ++field) {
        // Table offsets count from the start of the derived message, so the tNetMsg base must lie
        // at its very beginning.
        std::uint8_t* at = base + field->fOffset;
        const std::int16_t kind = field->fKind;
        // These kinds are their own byte counts. The bytes are copied as they lie in memory, so
        // unlike the text counts they follow the machine's byte order.
        if (kind == 1 || kind == 2 || kind == 4 || kind == 8 || kind == kFieldWords12) {
            if (writing) {
                cursor.mPut(at, static_cast<std::size_t>(kind));
            } else {
                cursor.mGet(at, static_cast<std::size_t>(kind));
            }
        } else if (kind == kFieldWideText) {
            mStreamWide(cursor, writing, *reinterpret_cast<tString*>(at));
        } else if (kind == kFieldNarrowText) {
            mStreamNarrow(cursor, writing, message, *reinterpret_cast<const char**>(at));
        } else if (kind == kFieldByteVector) {
            mStreamVector(cursor, writing, *reinterpret_cast<nHostLayout::tHostVector<std::uint8_t>*>(at));
        } else if (kind < 0) {
            // A negative kind that is not one of the named ones is a raw block of that many bytes:
            // -24 copies 24.
            const auto count = static_cast<std::size_t>(-static_cast<std::int32_t>(kind));
            if (writing) {
                cursor.mPut(at, count);
            } else {
                cursor.mGet(at, count);
            }
        } else {
            // The length of an unknown kind is not known either, so skipping it would misplace the
            // fields after it.
            throw tErrInfo(kModule, 212, "tNetMsg::mStream(): Don't know how to stream this!\n");
        }
    }
    return cursor.mUsed();
}

tShipSystemsInfo::tShipSystemsInfo(const tShipSystemsInfo& other)
    : tNetMsg(other), fCode(other.fCode), fShip(other.fShip), fTeam(other.fTeam), fColumn(other.fColumn),
      fRow(other.fRow), fWideText(other.fWideText), fNarrowText(other.fNarrowText)
{
    std::memcpy(fA, other.fA, sizeof fA);
    std::memcpy(fB, other.fB, sizeof fB);
    // The initializer list copied only the pointer. If it points at the other message's kept copy,
    // this message needs its own, or the field would dangle once the other is destroyed. A
    // borrowed text stays shared and must outlive both.
    if (const std::string* owned = mOwnedText(&other, other.fNarrowText)) {
        fNarrowText = mKeepNarrowText(this, owned->data(), owned->size());
    }
}

tShipSystemsInfo& tShipSystemsInfo::operator=(const tShipSystemsInfo& other)
{
    if (this == &other) {
        return *this;
    }
    fCode = other.fCode;
    fShip = other.fShip;
    fTeam = other.fTeam;
    fColumn = other.fColumn;
    fRow = other.fRow;
    std::memcpy(fA, other.fA, sizeof fA);
    std::memcpy(fB, other.fB, sizeof fB);
    fWideText = other.fWideText;
    if (const std::string* owned = mOwnedText(&other, other.fNarrowText)) {
        // Adding an entry for this message leaves existing map nodes alone, so owned stays valid
        // during the call.
        fNarrowText = mKeepNarrowText(this, owned->data(), owned->size());
    } else {
        // A borrowed or null text needs no entry, so the copy kept for the previous text is
        // released.
        mDropNarrowText(this);
        fNarrowText = other.fNarrowText;
    }
    return *this;
}

// The bytes are copied, so the caller may free them afterwards. Zero bytes inside are kept and
// counted; null or length 0 makes the field null.
void tShipSystemsInfo::mSetNarrowBytes(const void* bytes, std::size_t length)
{
    if (!bytes || length == 0) {
        mDropNarrowText(this);
        fNarrowText = nullptr;
        return;
    }
    fNarrowText = mKeepNarrowText(this, static_cast<const char*>(bytes), length);
}

std::size_t tShipSystemsInfo::mGetNarrowLength() const
{
    return mNarrowLength(this, fNarrowText);
}

// Table order is stream order. The 15 four-byte fields take 60 bytes and the two text counts 4, so
// a message without texts has 64 bytes; 2 wide units and 1 narrow byte make it 69.
const tNetMsgField* tShipSystemsInfo::mGetFieldTable() const
{
    return kShipSystemsFields;
}
