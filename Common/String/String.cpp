// tString: storage growth, assignment, substrings, searches and ordering.
#include "String/String.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {
// Stores text as 16-bit units in a host-layout vector, with fLength kept equal to the number of
// units and fReserve recording the room asked for. Assignments and appends go through mMakeRoom,
// which over-allocates by mGrowth so that repeated appends seldom reallocate. Input that would
// reach 50,000 units is refused and leaves the string as it was. Searches walk checked positions,
// and index errors are thrown as plain C strings, so a handler must catch const char*.
const char* const kUninitialized = "Access to uninitialized iterator";
const char* const kPastBounds = "Access past bounds of tString";
const char* const kBadIndex = "Invalid index for dereference of tString";
}  // namespace

// The offsets the host reads inside a message object (32-bit build).
struct tString::tLayoutCheck {
#if defined(_WIN32) && !defined(_WIN64)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // fixed by the host's ABI, not by the language
    static_assert(offsetof(tString, fOwnedBlock) == 0x04, "three owned words at 0x04");
    static_assert(offsetof(tString, fReserve) == 0x10, "fReserve at 0x10");
    static_assert(offsetof(tString, fLength) == 0x14, "fLength at 0x14");
    static_assert(offsetof(tString, fUnits) == 0x18, "fUnits at 0x18");
    // The units start at 0x18, which is 24, so the vector has to take exactly 16 bytes.
    static_assert(sizeof(tString) == 40, "tString is 40 bytes");
#pragma GCC diagnostic pop
#endif
};

tString::tPosition::tPosition(std::int32_t index, const tString* string) : fIndex(index), fString(string)
{
    if (!fString) {
        throw kUninitialized;
    }
    // An index equal to the length is accepted as the end position; mUnit() there throws through
    // mAt.
    if (fIndex < 0 || fIndex > fString->fLength) {
        throw kPastBounds;
    }
}

tString::tPosition tString::tPosition::mNext()
{
    if (!fString) {
        throw kUninitialized;
    }
    if (fIndex + 1 > fString->fLength) {
        throw kPastBounds;
    }
    tPosition old = *this;
    ++fIndex;
    return old;
}

char16_t tString::tPosition::mUnit() const
{
    return fString->mAt(fIndex);
}

tString::tString() = default;

tString::tString(const char* text)
{
    // The cap is 50,000, one above the longest length, so that longer text is refused by
    // mAssignChars and gives an empty string instead of a cut one. It also keeps the cast within
    // int32. Null gives an empty string too.
    mAssignChars(text, text ? static_cast<std::int32_t>(std::min<std::size_t>(std::strlen(text), 50000)) : 0);
}

tString::tString(const tString& other)
{
    const std::int32_t n = other.fLength;
    // The reserve is computed from the length, not copied: 10 units give 21 + 10 = 31. The owned
    // words stay null in the copy, since two strings holding the same pointers would free them
    // twice.
    fReserve = n > 0 ? mGrowth(n) + n : 0;
    fUnits.reserve(static_cast<std::size_t>(fReserve));
    for (std::int32_t i = 0; i < n; ++i) {
        fUnits.push_back(other.fUnits[i]);
    }
    fLength = n;
}

tString& tString::operator=(const tString& other)
{
    // mAssignUnits clears the units before it reads the source, so assigning a string to itself
    // must stop here.
    if (this != &other) {
        // An empty source may have a null units pointer, which mAssignUnits refuses; the old text
        // would then remain.
        if (other.fLength == 0) {
            mClear();
        } else {
            mAssignUnits(other.fUnits.begin(), other.fLength);
        }
    }
    return *this;
}

tString::~tString()
{
    std::free(fOwnedBlock);
    delete fOwnedObject;
}

std::int32_t tString::mGrowth(std::int32_t n)
{
    // Extra room for n units: 49 gives 99, 50 gives 10, 999 gives 199 and 1000 gives 50.
    if (n < 50) {
        return 2 * n + 1;
    }
    if (n < 1000) {
        return n * 20 / 100;
    }
    return n * 5 / 100;
}

void tString::mMakeRoom(std::int32_t count)
{
    if (fReserve < count) {
        fReserve = count + mGrowth(count);
        fUnits.reserve(static_cast<std::size_t>(fReserve));
    }
}

bool tString::mAssignUnits(const char16_t* units, std::int32_t count)
{
    if (!units || count < 0 || count >= 50000) {
        return false;
    }
    // The old units go before the new ones are read, so the source must not point into this
    // string.
    fUnits.clear();
    mMakeRoom(count);
    fLength = count;
    for (std::int32_t i = 0; i < count; ++i) {
        fUnits.push_back(units[i]);
    }
    return false;
}

bool tString::mAssignChars(const char* chars, std::int32_t count)
{
    if (!chars || count < 0 || count >= 50000) {
        return false;
    }
    fUnits.clear();
    mMakeRoom(count);
    fLength = count;
    for (std::int32_t i = 0; i < count; ++i) {
        // Going through unsigned char keeps the byte value: 0xE9 becomes 0x00E9, where a signed
        // char would give 0xFFE9.
        fUnits.push_back(static_cast<char16_t>(static_cast<unsigned char>(chars[i])));
    }
    return false;
}

void tString::mAssignText(const char* text)
{
    // Null leaves the present text in place, unlike the constructor, which ends up empty.
    if (!text) {
        return;
    }
    const std::size_t length = std::strlen(text);
    mAssignChars(text, static_cast<std::int32_t>(std::min<std::size_t>(length, 50000)));
}

tString& tString::mAppendUnit(char16_t unit)
{
    // At 49,999 units the new one is dropped silently and the string stays unchanged.
    if (fLength + 1 >= 50000) {
        return *this;
    }
    // Starting empty, the first append reserves 1 + 3 = 4 units, and the fifth is the next to ask
    // for room, 5 + 11 = 16.
    mMakeRoom(fLength + 1);
    ++fLength;
    fUnits.push_back(unit);
    return *this;
}

void tString::mClear()
{
    // fReserve stays, so a later text that fits in it asks for no new room.
    fUnits.clear();
    fLength = 0;
}

tString tString::mMid(std::int32_t start, std::int32_t count) const
{
    // A count of -1 means up to the end. With 6 units, mMid(2, -1) starts from count 6 and is
    // trimmed to 4. A negative start becomes 0 without shortening the count, so mMid(-2, 3) gives
    // the first three units.
    if (count == -1) {
        count = fLength;
    }
    start = std::max(start, 0);
    count = std::max(count, 0);
    if (start >= fLength) {
        count = 0;
    } else if (count > fLength - start) {
        // Comparing with fLength - start, rather than adding start and count, cannot overflow for
        // a huge count.
        count = fLength - start;
    }
    tString result;
    if (count > 0) {
        result.fReserve = mGrowth(count) + count;
        result.fUnits.reserve(static_cast<std::size_t>(result.fReserve));
        for (std::int32_t i = 0; i < count; ++i) {
            result.fUnits.push_back(fUnits[static_cast<std::size_t>(start + i)]);
        }
        result.fLength = count;
    }
    return result;
}

char16_t& tString::mAt(std::int32_t index)
{
    if (index < 0 || index >= fLength) {
        throw kBadIndex;
    }
    return fUnits[static_cast<std::size_t>(index)];
}

const char16_t& tString::mAt(std::int32_t index) const
{
    if (index < 0 || index >= fLength) {
        throw kBadIndex;
    }
    return fUnits[static_cast<std::size_t>(index)];
}

std::int32_t tString::mFind(const tString& other, std::int32_t start) const
{
    start = std::max(start, 0);
    const std::int32_t last = fLength - other.fLength;
    // The same test as last - start < 0, without overflowing for a start near the largest int32.
    if (start > last) {
        return -1;
    }
    // An empty search string matches at once, so start itself is returned as long as it is not
    // past the end.
    for (std::int32_t p = start; p <= last; ++p) {
        tPosition here = mBegin(p, this);
        tPosition there = mBegin(0, &other);
        std::int32_t matched = 0;
        while (matched < other.fLength && here.mUnit() == there.mUnit()) {
            ++matched;
            if (matched < other.fLength) {
                here.mNext();
                there.mNext();
            }
        }
        if (matched == other.fLength) {
            return p;
        }
    }
    return -1;
}

std::int32_t tString::mFindText(const char* text, std::int32_t start) const
{
    return mFind(tString(text), start);
}

bool tString::mEqualsText(const char* text) const
{
    // Null counts as empty text. Comparing lengths first keeps text[i] inside the text in the loop
    // below.
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length != static_cast<std::size_t>(fLength)) {
        return false;
    }
    for (std::int32_t i = 0; i < fLength; ++i) {
        if (fUnits[static_cast<std::size_t>(i)] !=
            static_cast<char16_t>(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

bool tString::mLess(const tString& a, const tString& b)
{
    const std::int32_t n = std::min(a.fLength, b.fLength);
    // This order is not numeric: 0x0100 sorts before 0x0001, because its low byte 0x00 is the
    // smaller one.
    for (std::int32_t i = 0; i < n; ++i) {
        const char16_t ua = a.fUnits[static_cast<std::size_t>(i)];
        const char16_t ub = b.fUnits[static_cast<std::size_t>(i)];
        // Bytes in memory order: the low byte first, then the high byte.
        const unsigned loA = ua & 0xFFu, loB = ub & 0xFFu;
        if (loA != loB) {
            return loA < loB;
        }
        const unsigned hiA = ua >> 8, hiB = ub >> 8;
        if (hiA != hiB) {
            return hiA < hiB;
        }
    }
    // When one string begins the other, the shorter sorts first; equal strings give false.
    return a.fLength < b.fLength;
}
