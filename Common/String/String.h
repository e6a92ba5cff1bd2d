// tString: the foundation's string of 16-bit code units, at most 49,999 of them.
// Its layout is fixed because the host reads it in place inside every message object.
#pragma once

#include "HostLayout/HostLayout.h"

#include <cstdint>

class tString {
public:
    static constexpr std::int32_t kMaxLength = 49999;

    // A position inside a string, checked on construction and on every move.
    class tPosition {
    public:
        tPosition(std::int32_t index, const tString* string);
        tPosition mNext();  // post-increment: returns the old position
        std::int32_t mIndex() const { return fIndex; }
        char16_t mUnit() const;  // the unit at the position (must be before the end)

    private:
        std::int32_t fIndex;
        const tString* fString;
    };

    tString();
    tString(const char* text);
    tString(const tString& other);
    tString& operator=(const tString& other);
    virtual ~tString();

    std::int32_t mLength() const { return fLength; }
    std::int32_t mReserve() const { return fReserve; }
    static std::int32_t mGrowth(std::int32_t n);

    bool mAssignUnits(const char16_t* units, std::int32_t count);
    bool mAssignChars(const char* chars, std::int32_t count);
    void mAssignText(const char* text);
    tString& mAppendUnit(char16_t unit);
    void mClear();

    tString mMid(std::int32_t start, std::int32_t count) const;
    char16_t& mAt(std::int32_t index);
    const char16_t& mAt(std::int32_t index) const;
    std::int32_t mFind(const tString& other, std::int32_t start) const;
    std::int32_t mFindText(const char* text, std::int32_t start) const;
    bool mEqualsText(const char* text) const;
    static bool mLess(const tString& a, const tString& b);

    static tPosition mBegin(std::int32_t index, const tString* string) { return tPosition(index, string); }

    // Read access to the units, in order (null when the string never held any).
    const char16_t* mUnits() const { return fUnits.begin(); }

private:
    struct tLayoutCheck;  // static checks of the field offsets, which need access to them

    void mMakeRoom(std::int32_t count);

    // An object the string may own through its third word.
    struct tOwnedObject {
        virtual ~tOwnedObject() = default;
    };

    // Three owned words: nothing sets them; the destructor frees them when they are set.
    void* fOwnedBlock = nullptr;
    void* fUnusedWord = nullptr;
    tOwnedObject* fOwnedObject = nullptr;
    std::int32_t fReserve = 0;
    std::int32_t fLength = 0;
    nHostLayout::tHostVector<char16_t> fUnits;
};
