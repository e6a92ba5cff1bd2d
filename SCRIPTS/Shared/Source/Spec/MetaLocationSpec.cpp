// The mission's meta location spec and its streamed body.
#include "Spec/MetaLocationSpec.h"

tMetaLocationSpec::tMetaLocationSpec(std::uint32_t mask1, std::uint32_t mask2, std::uint32_t mask3)
    : tStreamable(0), fMetaMask1(mask1), fMetaMask2(mask2), fMetaMask3(mask3)
{
}

tMetaLocationSpec::tMetaLocationSpec(const tMetaLocationSpec& other) = default;

// Assigns the masks alone, so the tStreamable part of the target stays as it was; the defaulted
// copy constructor also runs the base's copy constructor.
tMetaLocationSpec& tMetaLocationSpec::operator=(const tMetaLocationSpec& other)
{
    if (this != &other) {
        fMetaMask1 = other.fMetaMask1;
        fMetaMask2 = other.fMetaMask2;
        fMetaMask3 = other.fMetaMask3;
    }
    return *this;
}

tMetaLocationSpec::~tMetaLocationSpec() = default;

void tMetaLocationSpec::mWrite(nDataStore::tStreamWriter& writer) const
{
    writer.mWriteUInt32(fMetaMask1);
    writer.mWriteUInt32(fMetaMask2);
    writer.mWriteUInt32(fMetaMask3);
}

// Must read in the order mWrite writes: the body holds no field tags, so a changed order would
// silently swap masks.
void tMetaLocationSpec::mRead(nDataStore::tStreamReader& reader)
{
    fMetaMask1 = reader.mReadUInt32();
    fMetaMask2 = reader.mReadUInt32();
    fMetaMask3 = reader.mReadUInt32();
}
