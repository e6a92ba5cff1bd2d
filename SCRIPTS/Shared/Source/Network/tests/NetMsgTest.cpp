// The message object's layout and field table, the serializer's byte form of every field kind with
// its bounds and errors, the slots of the message's and the interface object's operations, and the
// code tables.
#include "Codes/Codes.h"
#include "Exception/ErrInfo.h"
#include "Exception/Exception.h"
#include "HostLayout/HostTable.h"
#include "Interface/ScriptEntry.h"
#include "Network/NetMsgClass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<std::uint8_t>;

// A message of our own whose table lists the kinds under test, over fields it holds in order.
class tProbeMsg : public tNetMsg {
public:
    // The end entry is added here, so a list handed in needs none. Offsets exist only once the
    // object does, which is why the tests pass an empty list and assign fTable afterwards; such a
    // table must bring its own kFieldEnd, as the assignment drops this one.
    explicit tProbeMsg(std::vector<tNetMsgField> table) : fTable(std::move(table))
    {
        fTable.push_back({kFieldEnd, 0});
    }
    // Points into fTable's own storage, so growing or reassigning fTable makes an earlier pointer
    // stale.
    const tNetMsgField* mGetFieldTable() const override { return fTable.data(); }

    // Gives the byte distance of a field from the start of this object, the form
    // tNetMsgField::fOffset takes. The field must be a member of this very object; the result then
    // fits any other tProbeMsg too.
    std::uint16_t mOffset(const void* field) const
    {
        return static_cast<std::uint16_t>(static_cast<const std::uint8_t*>(field) -
                                          reinterpret_cast<const std::uint8_t*>(this));
    }

    std::uint8_t fByte = 0;
    std::uint16_t fHalf = 0;
    std::int32_t fWord = 0;
    std::uint64_t fLong = 0;
    std::int32_t fTriple[3] = {};
    std::uint8_t fBlock[6] = {};
    nHostLayout::tHostVector<std::uint8_t> fVector;
    std::vector<tNetMsgField> fTable;
};

// Serializes with the bounds-checked overload and cuts the buffer to the returned count, so the
// size of the result is the number of bytes written. A message longer than `room` throws out of
// here instead of being cut short.
tBytes mWrite(tNetMsg& message, std::size_t room = 512)
{
    tBytes buffer(room, 0xEE);
    const std::int32_t n = message.mWrite(buffer.data(), buffer.size());
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

TEST(NetMsgLayout, FieldTableCoversEveryFieldInOrder)
{
    tShipSystemsInfo message;
    const tNetMsgField* table = message.mGetFieldTable();
    std::int32_t entries = 0;
    // Stops on the end entry without counting it, so `entries` is also that entry's index, 17. The
    // first fifteen are the five single fields and the two groups of five, each 4 bytes: entry 5
    // (fA[0]) lies 20 bytes after fCode.
    for (; table[entries].fKind != kFieldEnd; ++entries) {
        if (entries < 15) {
            EXPECT_EQ(table[entries].fKind, 4);
            EXPECT_EQ(table[entries].fOffset, nNetMsgLayout::mOffsetOfCode() + 4 * entries);
        }
    }
    EXPECT_EQ(entries, 17);
    EXPECT_EQ(table[15].fKind, kFieldWideText);
    EXPECT_EQ(table[15].fOffset, nNetMsgLayout::mOffsetOfWideText());
    EXPECT_EQ(table[16].fKind, kFieldNarrowText);
    EXPECT_EQ(table[16].fOffset, nNetMsgLayout::mOffsetOfNarrowText());
    EXPECT_EQ(table[17].fOffset, 0);
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(&message.fCode) - reinterpret_cast<std::uint8_t*>(&message),
              nNetMsgLayout::mOffsetOfCode());
#if defined(_WIN32) && !defined(_WIN64)
    // On 32-bit Windows the virtual table pointer fills bytes 0 to 3. Fifteen 4-byte fields
    // follow, 4 + 60 = 64 = 0x40, where the wide text starts; the narrow text pointer at 0x68
    // takes the last 4 of the object's 108 bytes.
    EXPECT_EQ(nNetMsgLayout::mOffsetOfCode(), 0x04);
    EXPECT_EQ(nNetMsgLayout::mOffsetOfWideText(), 0x40);
    EXPECT_EQ(nNetMsgLayout::mOffsetOfNarrowText(), 0x68);
#endif
}

TEST(NetMsgLayout, NewMessagesAreZeroFilled)
{
    const tShipSystemsInfo message(kCmdVoice);
    EXPECT_EQ(message.fCode, kCmdVoice);
    EXPECT_EQ(message.fShip, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(message.fA[i], 0);
        EXPECT_EQ(message.fB[i], 0);
    }
    EXPECT_EQ(message.fWideText.mLength(), 0);
    EXPECT_EQ(message.fNarrowText, nullptr);
}

TEST(NetMsgStream, ShipSystemsInfoBytes)
{
    tShipSystemsInfo empty;
    const tBytes plain = mWrite(empty);
    ASSERT_EQ(plain.size(), 64u) << "60 bytes of fields, an empty wide text, an absent narrow text";
    // Both texts cost only their uint16 count when there is nothing in them, so the message ends
    // in two zero counts.
    EXPECT_EQ(tBytes(plain.begin() + 60, plain.end()), (tBytes{0, 0, 0, 0}));

    tShipSystemsInfo message(kEvShipDestroyed);
    // Four different bytes, so that the check below shows their order: 4, 3, 2, 1 in the buffer.
    message.fShip = 0x01020304;
    message.fA[4] = -1;
    message.mSetBFloat(0, 1.0f);
    message.fWideText.mAssignText("Hey");
    message.fNarrowText = "abc";
    const tBytes bytes = mWrite(message);
    // The wide text takes 2 + 3 * 2 = 8 bytes and the narrow one 2 + 3 = 5, as neither carries a
    // terminator.
    ASSERT_EQ(bytes.size(), 60u + 8u + 5u);
    EXPECT_EQ(tBytes(bytes.begin(), bytes.begin() + 8), (tBytes{1, 0, 0, 0, 4, 3, 2, 1}));
    // fA[4] is the tenth 4-byte field, so it starts at 9 * 4 = 36, and fB[0] follows at 40. The
    // float 1.0 has the bits 0x3F800000, stored low byte first.
    EXPECT_EQ(tBytes(bytes.begin() + 36, bytes.begin() + 44),
              (tBytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F}));
    EXPECT_EQ(tBytes(bytes.begin() + 60, bytes.end()),
              (tBytes{3, 0, 'H', 0, 'e', 0, 'y', 0, 3, 0, 'a', 'b', 'c'}));

    tShipSystemsInfo back;
    // Both texts start out filled, to show that reading replaces them. "old" is a literal the
    // message does not own: the read must repoint the field, neither writing into that text nor
    // freeing it.
    back.fWideText.mAssignText("something longer");
    back.fNarrowText = "old";
    EXPECT_EQ(back.mRead(bytes.data(), bytes.size()), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(back.fCode, kEvShipDestroyed);
    EXPECT_EQ(back.fShip, 0x01020304);
    EXPECT_EQ(back.fA[4], -1);
    EXPECT_FLOAT_EQ(back.mGetBFloat(0), 1.0f);
    EXPECT_TRUE(back.fWideText.mEqualsText("Hey"));
    ASSERT_NE(back.fNarrowText, nullptr);
    EXPECT_STREQ(back.fNarrowText, "abc");

    // The text read in belongs to the message: a copy owns its own, the original may go.
    std::optional<tShipSystemsInfo> original(std::in_place);
    original->mRead(bytes.data(), bytes.size());
    tShipSystemsInfo copy(*original);
    EXPECT_NE(copy.fNarrowText, original->fNarrowText);
    // Destroys the original along with the text it read in. Had the copy only shared the pointer,
    // the next line would read freed memory.
    original.reset();
    EXPECT_STREQ(copy.fNarrowText, "abc");
    tShipSystemsInfo assigned;
    assigned = copy;
    EXPECT_STREQ(assigned.fNarrowText, "abc");
    // Assigning a message without a narrow text must clear the field, not leave it pointing at the
    // text held before.
    assigned = tShipSystemsInfo();
    EXPECT_EQ(assigned.fNarrowText, nullptr);
}

TEST(NetMsgStream, EveryFieldKindRoundTrips)
{
    tProbeMsg message({});
    // One entry for each kind of field: the plain sizes, three words, a raw block (-6 stands for 6
    // bytes) and a byte vector. The offsets come from the live object, so padding between the
    // members does not matter.
    message.fTable = {{1, message.mOffset(&message.fByte)},
                      {2, message.mOffset(&message.fHalf)},
                      {4, message.mOffset(&message.fWord)},
                      {8, message.mOffset(&message.fLong)},
                      {kFieldWords12, message.mOffset(message.fTriple)},
                      {-6, message.mOffset(message.fBlock)},
                      {kFieldByteVector, message.mOffset(&message.fVector)},
                      {kFieldEnd, 0}};
    message.fByte = 0xAB;
    message.fHalf = 0x1234;
    message.fWord = -2;
    message.fLong = 0x0102030405060708ull;
    message.fTriple[0] = 1;
    message.fTriple[2] = 3;
    std::memcpy(message.fBlock, "raw!!!", 6);
    for (std::uint8_t b : {9, 8, 7}) {
        message.fVector.push_back(b);
    }
    const tBytes bytes = mWrite(message);
    // In table order: 1 + 2 + 4 + 8 bytes, then the words 1, 0, 3 in 12, the 6 raw bytes without
    // any count, and the vector as a 4-byte length and its 3 bytes, 40 in all. -2 appears as FE FF
    // FF FF.
    const tBytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2,
                             1,    1,    0,    0,    0,    0,    0,    0, 0, 3, 0, 0, 0, 'r',
                             'a',  'w',  '!',  '!',  '!',  3,    0,    0, 0, 9, 8, 7};
    EXPECT_EQ(bytes, expected);

    tProbeMsg back({});
    // The offsets are relative to the object, so the table made for `message` serves every
    // tProbeMsg.
    back.fTable = message.fTable;
    for (std::uint8_t b : {1, 2}) {
        back.fVector.push_back(b);  // a vector too small for what is read: it grows
    }
    EXPECT_EQ(back.mRead(bytes.data(), bytes.size()), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(back.fByte, 0xAB);
    EXPECT_EQ(back.fHalf, 0x1234);
    EXPECT_EQ(back.fWord, -2);
    EXPECT_EQ(back.fLong, 0x0102030405060708ull);
    EXPECT_EQ(back.fTriple[2], 3);
    EXPECT_EQ(std::memcmp(back.fBlock, "raw!!!", 6), 0);
    // Reading sets the vector's size to the count in the buffer; the two bytes it held are
    // replaced, not added to.
    ASSERT_EQ(back.fVector.size(), 3u);
    EXPECT_EQ(back.fVector[2], 7);
}

TEST(NetMsgStream, AnEmptyWideTextWritesTwoBytes)
{
    tShipSystemsInfo message;
    tProbeMsg probe({});
    // The fifteen 4-byte fields and the wide text of the real message, without its narrow text.
    std::vector<tNetMsgField> table(message.mGetFieldTable(), message.mGetFieldTable() + 16);
    // The copy took entries 0 to 15 and left out both the narrow text and the end entry, so the
    // list has to be closed again.
    table.push_back({kFieldEnd, 0});
    // Swaps the table alone. The fields are the inherited ones, so the offsets taken from
    // tShipSystemsInfo still hold. The pointer has no initial value and must be set before the
    // message is streamed; the vector behind it has to outlive that use.
    struct tWideOnly : tShipSystemsInfo {
        const tNetMsgField* fTable;
        const tNetMsgField* mGetFieldTable() const override { return fTable; }
    } wide;
    wide.fTable = table.data();
    EXPECT_EQ(mWrite(wide).size(), 62u);
}

TEST(NetMsgStream, UnknownKindThrowsAfterTheFieldsBeforeIt)
{
    // All of these are positive and none is a plain size. Negative kinds are left out because the
    // serializer takes any it has no special meaning for as a raw block.
    for (std::int16_t kind : {3, 5, 6, 7, 9, 10, 11, 13, 100}) {
        tProbeMsg message({});
        message.fTable = {
            {4, message.mOffset(&message.fWord)}, {kind, message.mOffset(&message.fByte)}, {kFieldEnd, 0}};
        message.fWord = 0x11223344;
        tBytes buffer(16, 0);
        try {
            message.mWrite(buffer.data(), buffer.size());
            FAIL() << "kind " << kind << " streamed";
        } catch (const tErrInfo& error) {
            EXPECT_STREQ(error.fMessage, "tNetMsg::mStream(): Don't know how to stream this!\n");
            // The number 212 is part of the expected text, so an error that reports another line
            // number fails here.
            EXPECT_NE(std::string(error.fWhere).find("Line:   212, Module: "), std::string::npos)
                << error.fWhere;
        }
        // 0x44 is the low byte of 0x11223344: the word was already in the buffer when the next
        // entry threw.
        EXPECT_EQ(buffer[0], 0x44) << "the field before the bad entry was written";
    }
}

TEST(NetMsgStream, ShortBuffersThrowOutOfBoundsInsteadOfOverrunning)
{
    tShipSystemsInfo message;
    message.fWideText.mAssignText("four");
    message.fNarrowText = "abc";
    const tBytes full = mWrite(message);
    // The full message has 60 + 10 + 5 = 75 bytes. The rooms stop it before the first field,
    // inside it, before the wide text's count, in the middle of its first unit, and one byte
    // before the end of the narrow text.
    for (std::size_t room :
         {std::size_t{0}, std::size_t{3}, std::size_t{60}, std::size_t{63}, full.size() - 1}) {
        // Only `room` is passed as the length, so the last 4 bytes are there to show a write past
        // it.
        tBytes buffer(room + 4, 0xEE);  // a guard beyond the room handed in
        EXPECT_THROW(message.mWrite(buffer.data(), room), nException::tOutOfBounds) << room;
        for (std::size_t i = room; i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], 0xEE) << "byte " << i << " written with room " << room;
        }
        tShipSystemsInfo back;
        EXPECT_THROW(back.mRead(full.data(), room), nException::tOutOfBounds) << room;
    }
    // A count that claims more than the buffer holds.
    tBytes lying = full;
    // Bytes 60 and 61 are the wide text's count, now 65535 units or 131070 bytes, while only 13
    // bytes follow. The count must be checked against the rest of the buffer before it is used.
    lying[60] = 0xFF;
    lying[61] = 0xFF;
    tShipSystemsInfo back;
    EXPECT_THROW(back.mRead(lying.data(), lying.size()), nException::tOutOfBounds);
    // A null buffer is refused even though the length claims room.
    EXPECT_THROW(message.mWrite(nullptr, 100), nException::tOutOfBounds);
}

// The host reaches the serializer through the message's virtual table: slot 1 writes and slot 2
// reads, each with the buffer as its one argument (callee-cleans member calls on 32-bit Windows).
using tHostStreamSlot = std::int32_t(MISSION_HOST_THISCALL*)(tNetMsg*, std::uint8_t*);

// Takes the function from the object's virtual table by number, as the host does. What comes back
// is a plain function pointer, so the caller passes the message itself as the first argument.
tHostStreamSlot mHostSlot(tNetMsg& message, int slot)
{
    return nHostLayout::mTableEntry<tHostStreamSlot>(&message, slot);
}

TEST(NetMsgStream, TheHostStreamsThroughSlotsOneAndTwoWithTheBufferAlone)
{
    tShipSystemsInfo message(kEvShipDestroyed);
    message.fShip = 7;
    message.fWideText.mAssignText("Hey");
    message.fNarrowText = "ab";
    // No length goes through the slot, so the buffer must be large enough beforehand: 128 bytes
    // for the 72 written.
    tBytes buffer(128, 0xEE);
    const std::int32_t written = mHostSlot(message, 1)(&message, buffer.data());
    EXPECT_EQ(written, 60 + 8 + 4);
    EXPECT_EQ(buffer[written], 0xEE) << "nothing past the message";

    tShipSystemsInfo back;
    // Reading returns the same count as writing, since it consumes exactly the bytes the message
    // took.
    EXPECT_EQ(mHostSlot(back, 2)(&back, buffer.data()), written);
    EXPECT_EQ(back.fCode, kEvShipDestroyed);
    EXPECT_EQ(back.fShip, 7);
    EXPECT_TRUE(back.fWideText.mEqualsText("Hey"));
    EXPECT_STREQ(back.fNarrowText, "ab");
}

// Every operation the host calls by slot number sits in its slot: the message's three, and the
// interface object's twenty in the order the host numbers them.
TEST(HostTables, OperationsSitInTheSlotsTheHostCalls)
{
    using tStreamOperation = std::int32_t (tNetMsg::*)(std::uint8_t*);
    using tReadOperation = std::int32_t (tNetMsg::*)(const std::uint8_t*);
    EXPECT_EQ(nHostLayout::mSlotOf(&tNetMsg::mGetFieldTable), 0);
    // The casts pick the one-argument overloads, which are virtual; those with a length are not
    // and have no slot.
    EXPECT_EQ(nHostLayout::mSlotOf(static_cast<tStreamOperation>(&tNetMsg::mWrite)), 1);
    EXPECT_EQ(nHostLayout::mSlotOf(static_cast<tReadOperation>(&tNetMsg::mRead)), 2);

    // Listed in the host's numbering, so a position in this array is the slot expected. A virtual
    // function inserted or moved in tScriptEntry shifts those after it and fails the loop below.
    const std::ptrdiff_t interfaceSlots[] = {
        nHostLayout::mSlotOf(&tScriptEntry::mCreateScript),
        nHostLayout::mSlotOf(&tScriptEntry::mSetup),
        nHostLayout::mSlotOf(&tScriptEntry::mPrepareStart),
        nHostLayout::mSlotOf(&tScriptEntry::mStartNow),
        nHostLayout::mSlotOf(&tScriptEntry::mGrantAuthority),
        nHostLayout::mSlotOf(&tScriptEntry::mConfirmShip),
        nHostLayout::mSlotOf(&tScriptEntry::mHandleEvent),
        nHostLayout::mSlotOf(&tScriptEntry::mRewindMapText),
        nHostLayout::mSlotOf(&tScriptEntry::mNextMapTextLine),
        nHostLayout::mSlotOf(&tScriptEntry::mGetTitle),
        nHostLayout::mSlotOf(&tScriptEntry::mGetMissionSpec),
        nHostLayout::mSlotOf(&tScriptEntry::mCheckVersion),
        nHostLayout::mSlotOf(&tScriptEntry::mGetRelation),
        nHostLayout::mSlotOf(&tScriptEntry::mSetSendMsg),
        nHostLayout::mSlotOf(&tScriptEntry::mSetCreateShip),
        nHostLayout::mSlotOf(&tScriptEntry::mSetShowText),
        nHostLayout::mSlotOf(&tScriptEntry::mSetRandom),
        nHostLayout::mSlotOf(&tScriptEntry::mSetSpareCallback),
        nHostLayout::mSlotOf(&tScriptEntry::mAddTeam),
        nHostLayout::mSlotOf(&tScriptEntry::mAddShip),
    };
    for (std::ptrdiff_t operation = 0; operation < 20; ++operation) {
        EXPECT_EQ(interfaceSlots[operation], operation) << "operation " << operation;
    }
}

// A block of bytes in the narrow field (a route of cell pairs) travels whole: its zero bytes do
// not cut it, in the serializer, in copies and after a read.
TEST(NetMsgStream, ANarrowBlockOfKnownLengthTravelsWhole)
{
    // The second byte is already zero, so measuring this as text would give length 1 instead of 8.
    const std::uint8_t route[] = {12, 0, 9, 0, 0, 1, 0, 0};
    tShipSystemsInfo message(kCmdShipOrder);
    message.mSetNarrowBytes(route, sizeof route);
    ASSERT_NE(message.fNarrowText, nullptr);
    EXPECT_NE(static_cast<const void*>(message.fNarrowText), static_cast<const void*>(route)) << "a copy";
    EXPECT_EQ(message.mGetNarrowLength(), sizeof route);

    tShipSystemsInfo copied(message);
    tShipSystemsInfo assigned;
    assigned = message;
    for (tShipSystemsInfo* m : {&message, &copied, &assigned}) {
        tShipSystemsInfo& each = *m;
        const tBytes bytes = mWrite(each);
        ASSERT_EQ(bytes.size(), 60u + 2 + 2 + sizeof route);
        // Bytes 62 and 63 are the narrow length, low byte first, right after the empty wide text's
        // count at 60.
        EXPECT_EQ(bytes[62], sizeof route);
        EXPECT_EQ(bytes[63], 0);
        EXPECT_EQ(tBytes(bytes.begin() + 64, bytes.end()), tBytes(route, route + sizeof route));

        tShipSystemsInfo back;
        EXPECT_EQ(back.mRead(bytes.data(), bytes.size()), static_cast<std::int32_t>(bytes.size()));
        ASSERT_EQ(back.mGetNarrowLength(), sizeof route);
        EXPECT_EQ(std::memcmp(back.fNarrowText, route, sizeof route), 0);
        // Writing again proves that the read kept the block's length as well as its bytes;
        // otherwise the second write would stop at the first zero.
        EXPECT_EQ(mWrite(back), bytes) << "read back, written again: the same bytes";
    }

    // A plain text is still measured to its terminator; no block leaves the field absent.
    message.fNarrowText = "go";
    // The block's length must no longer count once the field points at another text.
    EXPECT_EQ(message.mGetNarrowLength(), 2u);
    message.mSetNarrowBytes(route, 0);
    EXPECT_EQ(message.fNarrowText, nullptr);
    EXPECT_EQ(message.mGetNarrowLength(), 0u);
}

TEST(Codes, NamesAndCodesComeFromOneTable)
{
    EXPECT_STREQ(nCodes::mCommandName(kCmdRequestTimer), "kCmdRequestTimer");
    EXPECT_STREQ(nCodes::mCommandName(kCmdGameRequest), "kCmdGameRequest");
    // The top bit makes this code negative as an int32, so codes cannot be compared by size as if
    // they were unsigned.
    EXPECT_EQ(kCmdGameRequest, static_cast<std::int32_t>(0x80000000u));
    EXPECT_STREQ(nCodes::mEventName(kEvShipDestroyed), "kEvShipDestroyed");
    EXPECT_EQ(nCodes::mCommandName(0x2), nullptr) << "no command uses 0x2";
    EXPECT_EQ(nCodes::mEventName(0x3), nullptr);
    EXPECT_EQ(nCodes::mEventCode("kEvTeamLeft"), 0x80000);
    EXPECT_EQ(nCodes::mCommandCode("kCmdAllReported"), 0x40000000);
    // Each lookup searches its own kind only: a command's name is no event, and an unknown or null
    // name gives 0.
    EXPECT_EQ(nCodes::mEventCode("kCmdAllReported"), 0);
    EXPECT_EQ(nCodes::mEventCode(nullptr), 0);
    EXPECT_TRUE(nCodes::mIsLocalEvent(kEvStateChanged));
    EXPECT_TRUE(nCodes::mIsLocalEvent(kEvCode200000));
    EXPECT_TRUE(nCodes::mIsLocalEvent(kEvTeamCreated));
    EXPECT_FALSE(nCodes::mIsLocalEvent(kEvTimer));
    EXPECT_TRUE(nCodes::mIsShipEvent(kEvShipDamaged));
    EXPECT_FALSE(nCodes::mIsShipEvent(kEvTimer));
    // The test takes one code, not a mask: two ship events combined are not a ship event.
    EXPECT_FALSE(nCodes::mIsShipEvent(kEvShipDestroyed | kEvShipCaptured));
    EXPECT_EQ(kDefaultShipEventMask, 0x20007);
}

}  // namespace
