// nDataStore::tStreamable: base of the objects that write themselves into a byte buffer and read
// themselves back, behind an optional version byte and a checksum of their class.
//
// The host destroys, writes and reads these objects through their virtual table: slot 0 is the
// deleting destructor in the host's form, slot 1 mWrite, slot 2 mRead; our own operations follow.
// The class therefore has no virtual destructor (ours would take two slots); each concrete class is
// final and gets its slot-0 entry from STREAMABLE_CLASS.
#pragma once

#include "DataStore/DataStoreBuffer.h"
#include "Exception/Exception.h"
#include "HostLayout/HostTable.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace nDataStore {

class tStreamable {
public:
    // The bytes in front of a reader were written by another class than the one being read.
    class tCRCFailed : public nException::tBaseException {
    public:
        tCRCFailed(const std::string& expectedClass, const std::string& receivedClass, const char* file,
                   std::int32_t line);

        const std::string& mGetExpectedClass() const { return fExpectedClass; }
        const std::string& mGetReceivedClass() const { return fReceivedClass; }

    private:
        std::string fExpectedClass;
        std::string fReceivedClass;
    };

    explicit tStreamable(std::uint8_t version) : fVersion(version) {}

    // Slot 0, the deleting destructor: destroys the object and, with nHostLayout::kDestroyFree in
    // `flags`, frees it; returns its address.
    virtual void* mDestroy(std::uint32_t flags) noexcept = 0;
    // Appends the object's own fields (no header).
    virtual void mWrite(tStreamWriter& writer) const = 0;
    // Reads them back in the same order.
    virtual void mRead(tStreamReader& reader) = 0;
    // The class's name as written in the code ("tShipStrength"); the type checksum is formed from
    // it. Given by STREAMABLE_CLASS.
    virtual const char* mClassName() const = 0;

    std::uint8_t mGetVersion() const { return fVersion; }
    // The checksum of the object's class: CRC-32 over its decorated name, cached per class and
    // per object.
    std::uint32_t mGetTypeCRC() const;

    // The readable name of the first class, in the order of the class keys, whose checksum was
    // computed in this process and equals `typeCRC`; empty when there is none.
    static std::string mClassNameOfTypeCRC(std::uint32_t typeCRC);

protected:
    tStreamable(const tStreamable&) = default;
    tStreamable& operator=(const tStreamable&) = default;
    // Not virtual: objects are destroyed as their own class, or through mDestroy.
    ~tStreamable() = default;

private:
    friend struct tStreamReader;

    mutable std::int32_t fTypeCRC = -1;
    std::uint8_t fVersion;
};

static_assert(!std::has_virtual_destructor<tStreamable>::value, "slot 0 is the host's deleting destructor");

#if defined(_WIN32) && !defined(_WIN64)
// Table address, cached checksum, version byte and three bytes of alignment.
static_assert(sizeof(tStreamable) == 12, "tStreamable is 12 bytes in the 32-bit build");
#endif

}  // namespace nDataStore

// Gives a final streamable class its deleting destructor and its name for the type checksum, in one
// line of its declaration.
#define STREAMABLE_CLASS(T)                                                                                  \
    void* mDestroy(std::uint32_t flags) noexcept override                                                    \
    {                                                                                                        \
        return nHostLayout::mDestroyObject(this, flags);                                                     \
    }                                                                                                        \
    const char* mClassName() const override                                                                  \
    {                                                                                                        \
        return #T;                                                                                           \
    }
