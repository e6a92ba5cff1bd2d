// Storage and string operations of the fixed-layout containers.
#include "HostLayout.h"

#include <algorithm>
#include <cstdlib>

namespace nHostLayout {

// Gives the containers their heap blocks and implements the string's copying, comparing and
// freeing. Assignments of text end in the two-argument mAssign, which reuses the storage while the
// text fits and otherwise moves to a new block. fChars points one byte into its block, so
// mFreeStorage has to step back before releasing it.
void* mAllocate(std::size_t bytes)
{
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

void mRelease(void* block) noexcept
{
    std::free(block);
}

tHostString& tHostString::operator=(const tHostString& other)
{
    if (this != &other) {
        mAssign(other.mData(), other.fLength);
    }
    return *this;
}

tHostString& tHostString::operator=(tHostString&& other) noexcept
{
    if (this != &other) {
        // The temporary takes the other string's storage and, after the swap, frees this string's
        // old one; the source is left empty.
        tHostString gone(std::move(other));
        mSwap(gone);
    }
    return *this;
}

void tHostString::mAssign(const char* text)
{
    mAssign(text, text ? std::strlen(text) : 0);
}

void tHostString::mAssign(const char* text, std::size_t length)
{
    if (length == 0) {
        mClear();
        return;
    }
    // Capacity counts characters only: "abc" on an empty string takes a 5-byte block and gives
    // capacity 3.
    if (length > fCapacity) {
        // Block: share count, the characters, the terminator.
        char* block = static_cast<char*>(mAllocate(length + 2));
        block[0] = 0;
        std::memmove(block + 1, text, length);
        // Freed only after the copy, because text may point into the old storage.
        mFreeStorage();
        fChars = block + 1;
        fCapacity = length;
    } else {
        std::memmove(fChars, text, length);
    }
    fLength = length;
    fChars[fLength] = '\0';
}

void tHostString::mClear() noexcept
{
    fLength = 0;
    if (fChars) {
        fChars[0] = '\0';
    }
}

bool tHostString::operator==(const tHostString& other) const noexcept
{
    return fLength == other.fLength && std::memcmp(mData(), other.mData(), fLength) == 0;
}

bool tHostString::operator==(const char* text) const noexcept
{
    const char* other = text ? text : "";
    return std::strlen(other) == fLength && std::memcmp(mData(), other, fLength) == 0;
}

void tHostString::mSwap(tHostString& other) noexcept
{
    std::swap(fChars, other.fChars);
    std::swap(fLength, other.fLength);
    std::swap(fCapacity, other.fCapacity);
}

void tHostString::mFreeStorage() noexcept
{
    if (fChars) {
        mRelease(fChars - 1);
    }
    fChars = nullptr;
    fLength = 0;
    fCapacity = 0;
}

}  // namespace nHostLayout
