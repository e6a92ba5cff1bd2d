// The records of the mission-spec record as the host calls them: through their virtual tables by
// slot number, with the host's member calling convention, never through our own virtual calls.
#include "Spec/MapObject.h"
#include "Spec/MetaLocationSpec.h"
#include "Spec/Strength.h"
#include "Spec/TeamSpec.h"

#include "DataStore/DataStoreBuffer.h"
#include "DataStore/Streamable.h"
#include "HostLayout/HostTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

using nDataStore::tBuffer;
using nDataStore::tStreamable;
using nDataStore::tStreamReader;
using nDataStore::tStreamWriter;
using nHostLayout::mSlotOf;
using nHostLayout::mTableEntry;
using tBytes = std::vector<std::uint8_t>;

namespace {

using tDestroySlot = void*(MISSION_HOST_THISCALL*)(void* object, std::uint32_t flags);
using tWriteSlot = void(MISSION_HOST_THISCALL*)(const void* object, tStreamWriter* writer);
using tReadSlot = void(MISSION_HOST_THISCALL*)(void* object, tStreamReader* reader);

// With these flags each nested object grows by 5 header bytes: a 25-byte ship window takes 30
// inside a strength.
constexpr std::uint8_t kBothHeaders = tStreamWriter::kWriteVersion | tStreamWriter::kWriteTypeCRC;
// The reader must expect the same two headers the writer added, or it would take header bytes for
// body bytes.
constexpr std::uint8_t kReadBothHeaders =
    tStreamReader::kReadVersion | tStreamReader::kReadTypeCRC | tStreamReader::kCheckTypeCRC;

// Copies the bytes out, since the buffers of the callers end with their scope and a plain vector
// can be compared directly.
tBytes bytesOf(const tBuffer& buffer)
{
    return tBytes(buffer.fBytes.begin(), buffer.fBytes.end());
}

// The body as the host has it written: slot 1 with the writer's address.
tBytes hostWrite(const tStreamable& object, std::uint8_t writerFlags)
{
    tBuffer buffer;
    tStreamWriter writer(&buffer, writerFlags);
    // The function is fetched by slot number; an ordinary virtual call would follow the compiler's
    // own numbering and hide an operation that has moved.
    mTableEntry<tWriteSlot>(&object, 1)(&object, &writer);
    return bytesOf(buffer);
}

// Gives the reference bytes for hostWrite: equal output shows that slot 1 holds the class's own
// mWrite.
tBytes ownWrite(const tStreamable& object, std::uint8_t writerFlags)
{
    tBuffer buffer;
    tStreamWriter writer(&buffer, writerFlags);
    object.mWrite(writer);
    return bytesOf(buffer);
}

// Reads `bytes` into `object` through slot 2; returns the reader's final position.
std::int32_t hostRead(tStreamable& object, const tBytes& bytes, std::uint8_t readerFlags)
{
    tBuffer buffer;
    buffer.mAppend(bytes.data(), bytes.size());
    tStreamReader reader(&buffer, readerFlags);
    mTableEntry<tReadSlot>(&object, 2)(&object, &reader);
    // A position equal to the number of bytes shows that the read consumed the whole body.
    return reader.fPosition;
}

void* hostDestroy(void* object, std::uint32_t flags)
{
    return mTableEntry<tDestroySlot>(object, 0)(object, flags);
}

// Destroys a copy of `model` through slot 0 twice: one from `new` with the free bit, one in place
// without it. Under the sanitizers a copy left undestroyed leaks what it owns, and freeing the
// in-place copy or freeing twice is reported.
template <class T>
void checkHostDestroys(const T& model)
{
    // This copy must come from new, because the free bit makes slot 0 release its memory.
    // Afterwards only the address is compared; the object is gone.
    T* const allocated = new T(model);
    EXPECT_EQ(hostDestroy(allocated, nHostLayout::kDestroyFree), allocated);

    // Raw storage gets no automatic destructor call, so slot 0 is the only thing that destroys
    // this copy, and with flags 0 it must leave the stack memory alone.
    alignas(T) unsigned char storage[sizeof(T)];
    T* const inPlace = new (storage) T(model);
    EXPECT_EQ(hostDestroy(inPlace, 0), inPlace);
}

// Integer arguments choose the value window with flag 0, the float ones below the factor window
// with flag 1, so both flag values pass through the tests.
const tShipStrength kPatrolShip(0, 12, 0, 0x7FFF);
const tShipStrength kFactorShip(3, 12, 0.7f, 1.0f);

}  // namespace

TEST(HostTable, HostCalledOperationsSitInTheirSlots)
{
    const struct {
        const char* fWhat;
        std::ptrdiff_t fSlot;
        std::ptrdiff_t fExpected;
    } cases[] = {
        {"tShipStrength destroy", mSlotOf(&tShipStrength::mDestroy), 0},
        {"tShipStrength write", mSlotOf(&tShipStrength::mWrite), 1},
        {"tShipStrength read", mSlotOf(&tShipStrength::mRead), 2},
        {"tStrength destroy", mSlotOf(&tStrength::mDestroy), 0},
        {"tStrength write", mSlotOf(&tStrength::mWrite), 1},
        {"tStrength read", mSlotOf(&tStrength::mRead), 2},
        {"tMetaLocationSpec destroy", mSlotOf(&tMetaLocationSpec::mDestroy), 0},
        {"tMetaLocationSpec write", mSlotOf(&tMetaLocationSpec::mWrite), 1},
        {"tMetaLocationSpec read", mSlotOf(&tMetaLocationSpec::mRead), 2},
        {"tTeamSpec destroy", mSlotOf(&tTeamSpec::mDestroy), 0},
        {"tMapObject destroy", mSlotOf(&tMapObject::mDestroy), 0},
    };
    // The slot numbers are part of the host's binary interface; adding or reordering virtual
    // functions in one of these classes shows up here by name.
    for (const auto& c : cases) {
        EXPECT_EQ(c.fSlot, c.fExpected) << c.fWhat;
    }
}

TEST(HostTable, SlotsOneAndTwoStreamTheBodies)
{
    const tStrength strength({kPatrolShip, kFactorShip});
    const tMetaLocationSpec location(0, 5, 63);
    // The targets start with contents unlike the source, so a field that a read skips shows up
    // when the target is written again.
    tStrength strengthBack;
    tShipStrength shipBack(9, 9, 9, 9);
    tMetaLocationSpec locationBack(9, 9, 9);
    const struct {
        const char* fWhat;
        const tStreamable* fWritten;
        tStreamable* fReadBack;
        std::size_t fBodySize;  // with both headers on the strength's entries
    } cases[] = {
        {"tStrength", &strength, &strengthBack, 12 + 2 * 30},
        {"tShipStrength", &kFactorShip, &shipBack, 25},
        {"tMetaLocationSpec", &location, &locationBack, 12},
    };
    for (const auto& c : cases) {
        // Both passes read into the same target, so the second meets a filled one: a strength read
        // that did not clear its list first would end with four ships.
        for (const bool headers : {false, true}) {
            SCOPED_TRACE(std::string(c.fWhat) + (headers ? " with headers" : " without headers"));
            const tBytes written = hostWrite(*c.fWritten, headers ? kBothHeaders : 0);
            EXPECT_EQ(written, ownWrite(*c.fWritten, headers ? kBothHeaders : 0));
            // The strength's size in the table includes entry headers, so sizes are compared only
            // in this mode.
            if (headers) {
                EXPECT_EQ(written.size(), c.fBodySize);
            }
            EXPECT_EQ(hostRead(*c.fReadBack, written, headers ? kReadBothHeaders : 0),
                      static_cast<std::int32_t>(written.size()));
            // Writing the target again compares all streamed fields at once, without naming them.
            EXPECT_EQ(ownWrite(*c.fReadBack, headers ? kBothHeaders : 0), written);
        }
    }
    // Must stop the test on a wrong size, because the next line indexes entry 1.
    ASSERT_EQ(strengthBack.fShips.size(), 2u);
    EXPECT_EQ(strengthBack.fShips[1].fLowFactor, 0.7f);
    EXPECT_EQ(shipBack.fShipFlag, 1);
    EXPECT_EQ(locationBack.fMetaMask2, 5u);
}

TEST(HostTable, SlotZeroDestroysWithAndWithoutFreeing)
{
    // Four entries exceed the counted maximum of 3, so destruction has to follow the list's real
    // length and not fShipCount.
    checkHostDestroys(tStrength({kPatrolShip, kFactorShip, kPatrolShip, kFactorShip}));
    checkHostDestroys(kFactorShip);
    checkHostDestroys(tMetaLocationSpec(0, 5, 63));

    // The constructor reads 18 texts, so the vector needs exactly that many. Each has 29
    // characters, more than the 16 bytes a tHostString takes in the 32-bit layout, so the text
    // lies outside the object and must be released.
    const std::vector<std::string> raceTexts(tTeamSpec::kRaceTextCount, "Hold the line until relieved.");
    checkHostDestroys(tTeamSpec("Enemy Ally1 Team", 4, 1.0f, false, 1, 0.5f, tStrength({kPatrolShip}), 0xFFFF,
                                0x20000, 7, -1, "Red Alert!", raceTexts.data(), 0));
    checkHostDestroys(tMapObject(20, 4, 2, true, 20, 8, nHostLayout::tHostString("PL3")));
}
